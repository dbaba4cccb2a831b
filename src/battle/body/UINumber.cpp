/*
 * Draws a damage number on the canvas, lets it drift and hides it after a set time. Enabling
 * stores the world point of the hit and adds the number to a list shared by the game; disabling
 * takes it off again. After each frame the first number to be stepped places the whole list, so
 * that numbers keep clear of each other.
 */
#include "battle/body/UINumber.h"

#include <algorithm>
#include <vector>

#include "battle/hero/Player.h"
#include "core/tools/Tool.h"
#include "engine/base/Clock.h"
#include "engine/base/PerGame.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"

namespace ember {
namespace {

// Numbers stand at this height however high the hit was: 324 on a screen 1080 high.
constexpr double shareOfScreenHeight = 0.3;
/// Kept clear between two numbers, in canvas units.
constexpr double numberGap = 3;

/// Shown numbers, oldest first.
struct ShownNumbers {
    std::vector<Ref<UINumber>> numbers;
    // No frame has this count, so the first request spreads the numbers.
    std::int64_t spreadAtFrame = -1;
};

ShownNumbers& shownNumbers() {
    return perGame<ShownNumbers>();
}

bool isInTheWay(const Box& box, const Box& other) {
    // The comparisons are strict: above a box that ends at 10, one that starts at 12 is in the way
    // and one at 13 is clear.
    return box.min.x < other.max.x + numberGap && other.min.x < box.max.x + numberGap &&
           box.min.y < other.max.y + numberGap && other.min.y < box.max.y + numberGap;
}

Box raised(Box box, double by) {
    box.min.y += by;
    box.max.y += by;
    return box;
}

}  // namespace

REGISTER_COMPONENT(UINumber)

void UINumber::SetImaNum(int num) {
    UiMgr::self->SetImageNumber(num, NumImage, color);
    // Centred on what it shows now, so that it takes its room in the column at once.
    if (!NumImage.empty()) {
        if (const auto row = NumImage.front()->object().parent()->get<Layout>()) row->arrange();
    }
}

void UINumber::onCreate() {
    // Read once, before any drift moves the child, so that every showing starts from the same
    // place.
    inithurtNumLocalV3 = hurtNum->localPosition();
}

void UINumber::onEnable() {
    // Kept because spreading overwrites the object's position with a canvas place. The object must
    // stand at the hit before it is enabled.
    TFWorldPosition = position();
    const float distanceX = Player::self && !Player::self->isLookRight ? -Xmove : Xmove;
    hurtNum->setLocalPosition(inithurtNumLocalV3);
    Tween::moveLocal(hurtNum, inithurtNumLocalV3 + Vec3(distanceX, Ymove, 0), showTime).ease(Ease::OutCubic);
    Tool::SetCoroutine(*this, [this] { hide(); }, showTime + deadTime);
    shownNumbers().numbers.emplace_back(this);
}

void UINumber::onAfterFrame() {
    const auto camera = Camera::main();
    if (!camera) return;
    ShownNumbers& shown = shownNumbers();
    // The first number in a frame finds an older count and spreads them all; the others find the
    // current one and do nothing. Without a camera the frame is not marked.
    if (std::exchange(shown.spreadAtFrame, Clock::frameCount()) != Clock::frameCount()) spreadShownNumbers(*camera);
}

void UINumber::onDisable() {
    Tween::killAll(hurtNum);
    // Entries whose number no longer exists are dropped along the way.
    std::erase_if(shownNumbers().numbers, [this](const Ref<UINumber>& number) { return !number || &*number == this; });
}

Box UINumber::shownBox() const {
    // Inside out, so the first shown digit sets all four sides. With no digit shown it stays so
    // and is in nobody's way.
    Box box{{1e9, 1e9}, {-1e9, -1e9}};
    for (const Ref<Image>& digit : NumImage) {
        if (!digit->object().isShown()) continue;
        const Box digitBox = Rect::of(digit->object()).worldBox();
        box = {{std::min(box.min.x, digitBox.min.x), std::min(box.min.y, digitBox.min.y)},
               {std::max(box.max.x, digitBox.max.x), std::max(box.max.y, digitBox.max.y)}};
    }
    return box;
}

void UINumber::spreadShownNumbers(const Camera& camera) {
    std::vector<Box> placed;
    const auto& numbers = shownNumbers().numbers;
    // Going from the newest back leaves the newest unlifted and makes the older ones yield.
    for (auto newest = numbers.rbegin(); newest != numbers.rend(); ++newest) {
        if (!*newest) continue;
        UINumber& number = **newest;
        const Vec3 place = number.ownPlace(camera);
        // The digits are measured in world space, so the number has to be at its unlifted place
        // before `shownBox` runs.
        number.object().setPosition(place);
        const Box box = number.shownBox();
        // The lift only grows, each time to clear one placed number, so this ends; a rounding that leaves a number
        // touching the gap it was lifted to clear does not lift it again.
        double lift = 0;
        // A lift can bring the box up against one that was already checked, so another pass
        // follows each pass that moved it.
        for (bool isMoved = true; isMoved;) {
            isMoved = false;
            for (const Box& other : placed) {
                // Three numbers of height 10 at the same place end with their lower edges at 0, 13
                // and 26.
                const double clearing = other.max.y + numberGap - box.min.y;
                if (clearing > lift && isInTheWay(raised(box, lift), other)) {
                    lift = clearing;
                    isMoved = true;
                }
            }
        }
        number.object().setPosition(place + Vec3::up * lift);
        placed.push_back(raised(box, lift));
    }
}

Vec3 UINumber::ownPlace(const Camera& camera) const {
    const Vec3 onScreen = camera.worldToScreenPoint(TFWorldPosition).withY(shareOfScreenHeight * Screen::height());
    return UiMgr::self->UICamera->screenToWorldPoint(onScreen).withZ(1);
}

}  // namespace ember
