/*
 * Checks that damage numbers shown close together in place and time never overlap on the canvas.
 * It shows a burst of hits, adds two more while the first ones rise, and compares the boxes of the
 * numbers after every frame.
 */
#include <algorithm>

#include "battle/YardTest.h"
#include "battle/body/Combat.h"
#include "battle/body/UINumber.h"
#include "core/camera/CameraMgr.h"
#include "core/pool/Pool.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace ember {
namespace {

using DamageNumbers = YardTest;

/// Around the digits that it shows, in canvas space.
Box shownBox(const UINumber& number) {
    // Starts inside out, so the first shown digit sets all four sides. A number with no digit
    // shown keeps this box, which covers nothing.
    Box box{{1e9, 1e9}, {-1e9, -1e9}};
    for (const Ref<Image>& digit : number.NumImage) {
        if (!digit->object().isShown()) continue;
        const Box of = Rect::of(digit->object()).worldBox();
        box = {{std::min(box.min.x, of.min.x), std::min(box.min.y, of.min.y)},
               {std::max(box.max.x, of.max.x), std::max(box.max.y, of.max.y)}};
    }
    return box;
}

bool covers(const Box& a, const Box& b) {
    // Strict comparisons let edges touch: spans 0 to 2 and 2 to 4 do not cover each other.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST_F(DamageNumbers, NumbersOfOneMomentAndTheOnesThatRiseIntoThemNeverCoverEachOther) {
    copyOf(data->cameraMgr)->cutTo(hero->object());
    game.frames(2);
    // Three hits on one spot at once, one of them a crit, one just beside them, and two more on the spot as they rise.
    const Vec3 spot = hero->position() + Vec3(0, 1, 2);
    for (const auto& [amount, isCrit, along] :
         {std::tuple{196, false, 0.0}, {1965, true, 0.0}, {19, false, 0.0}, {65, false, 0.15}}) {
        Combat::showDamage(amount, isCrit, spot + Vec3(0, 0, along));
    }
    int mostShown = 0;
    for (int frame = 0; frame < 45; ++frame) {
        if (frame == 5 || frame == 11) Combat::showDamage(191, false, spot);
        game.frames();
        Table<Box> boxes;
        for (const auto& number : data->uiPool->object().getAllInChildren<UINumber>())
            boxes.push_back(shownBox(*number));
        mostShown = std::max(mostShown, boxes.count());
        for (int i = 0; i < boxes.count(); ++i) {
            // Starting at i + 1 compares each pair once, 15 pairs for six numbers.
            for (int j = i + 1; j < boxes.count(); ++j) EXPECT_FALSE(covers(boxes[i], boxes[j])) << "frame " << frame;
        }
    }
    // Four numbers at first and two later make 6. Without this, the test would also pass if the
    // numbers had vanished too early to meet.
    EXPECT_EQ(mostShown, 6);
}

}  // namespace
}  // namespace ember
