/*
 * Plays stretches of three chapters at three screen widths and watches whether the hero or the pet
 * passes beneath the shield button. Both sides are compared as boxes on the canvas, taken anew at
 * each check because the runners and the camera move. The largest overlap found is reported.
 */
#include "battle/hero/Pet.h"
#include "battle/hud/HudTest.h"
#include "engine/base/Strings.h"
#include "engine/render/Screen.h"
#include "engine/ui/Rect.h"

namespace ember {
namespace {

class HudCorner : public HudTest {
protected:
    /// The shield button, its count and its key badge.
    static Box shieldOnCanvas() {
        const Ref<Object> shield = Object::find("Shield");
        Box box = Rect::of(shield).worldBox();
        for (const char* part : {"Stock", "Key"}) {
            // Widens the box to the outermost edges, so a badge that sticks out of the button
            // counts too.
            const Box more = Rect::of(shield->findChild(part)).worldBox();
            box = {{std::min(box.min.x, more.min.x), std::min(box.min.y, more.min.y)},
                   {std::max(box.max.x, more.max.x), std::max(box.max.y, more.max.y)}};
        }
        return box;
    }
    static Box petOnCanvas() {
        // Makes the pet a box 0.6 high and 0.9 long, flat in x.
        constexpr Vec3 halfBody{0, 0.3, 0.45};
        return onCanvas(Pet::self->position() - halfBody, Pet::self->position() + halfBody);
    }
};

// At 4:3 the pet, and at times the jumping hero, ran under the shield button and its count in the top left corner of
// the desert, harbour and ice runs.
TEST_F(HudCorner, TheHeroAndThePetRunClearOfTheShieldButtonAtEveryWidth) {
    // Set before the start, which reads them: an owned pet at level 1, and shields in stock.
    game.options.prefs = Json::object({{"PetI", 0}, {"PetLevels0", 1}, {"ShieldNum", 3}});
    startGame(20);
    for (const int chapterI : {1, 10, 16}) {
        // 4:3, 16:9 and 7:3 at the same height.
        for (const auto& [width, height] : {std::pair{720, 540}, {960, 540}, {1260, 540}}) {
            Screen::setSize(width, height);
            enterChapter(chapterI);
            ASSERT_TRUE(Pet::self);
            std::string worst;
            double worstArea = 0;
            static_cast<void>(game.autoplayUntil(
                [&] {
                    for (const auto& [who, box] : {std::pair{"the hero", heroOnCanvas()}, {"the pet", petOnCanvas()}}) {
                        const Box covered = shieldOnCanvas().within(box);
                        // An overlap of 10 x 4 replaces one of 6 x 5, since 40 is more than 30.
                        if (covered.isEmpty() || covered.size().x * covered.size().y <= worstArea) continue;
                        worstArea = covered.size().x * covered.size().y;
                        worst = concat(who, " by ", covered.size().x, " x ", covered.size().y);
                    }
                    // Never satisfied, so that autoplay runs to its limit of 30; its result says
                    // nothing and is dropped.
                    return false;
                },
                30));
            EXPECT_TRUE(worst.empty()) << "chapter " << chapterI << " at " << width << "x" << height << ": " << worst;
        }
    }
}

}  // namespace
}  // namespace ember
