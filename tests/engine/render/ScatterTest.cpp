/*
 * Draws a Scatter into a DrawList from a chosen camera and reads the models back out of the
 * vertices as a map from world z to height. Each test changes one setting of the same row, whose
 * models stand 2 apart, and judges it by such maps.
 */
#include <map>

#include "engine/EngineTest.h"
#include "engine/render/DrawList.h"
#include "engine/render/Scatter.h"

namespace ember {
namespace {

class ScatterTest : public EngineTest {
protected:
    /// The heights, by whole z, at which a side camera at `eye` is shown a model.
    std::map<int, int> seenFrom(const Vec3& eye) const {
        DrawList list;
        list.begin({.eye = eye, .rotation = Quat::fromEuler({0, -90, 0})});
        scatter->draw(list);
        std::map<int, int> heights;
        for (const auto& vertex : list.vertices()) {
            const Vec3 point = list.view().toWorld({vertex.x, vertex.y, vertex.z});
            // A model is only 0.01 wide, so its vertices all round to the same entry.
            heights[toInt(std::round(point.z))] = toInt(std::round(point.y));
        }
        return heights;
    }

    Ref<Scatter> scatter = build(R"({"components": [{"class": "Scatter", "spacing": 2,
        "models": [[{"size": [0.01, 0.01, 0.01]}]]}]})")
                               ->get<Scatter>();
};

TEST_F(ScatterTest, FillsTheViewAnywhereAndEachCellStaysAsItWas) {
    scatter->stray = {0, 5, 0};
    const auto before = seenFrom({20, 0, 2525000}), after = seenFrom({20, 0, 2525010});
    EXPECT_EQ(before.size(), 20U);
    // Each view spans 40 and they lie 10 apart, so both hold z 2524991 to 2525019. A missing cell
    // makes at() throw.
    for (int z = 2524991; z < 2525020; z += 2) EXPECT_EQ(before.at(z), after.at(z));
}

TEST_F(ScatterTest, ARowOfSomeCellsEndsAtBothEnds) {
    scatter->cells = 3;
    EXPECT_EQ(seenFrom({20, 0, 0}), (std::map<int, int>{{1, 0}, {3, 0}, {5, 0}}));
    EXPECT_TRUE(seenFrom({20, 0, 100}).empty());
}

TEST_F(ScatterTest, ABackdropStaysNearACameraThatClimbsOrDescends) {
    scatter->followsHeight = true;
    for (const int height : {-300, 300}) EXPECT_NEAR(seenFrom({20, height, 0}).at(1), height, 9);
}

}  // namespace
}  // namespace ember
