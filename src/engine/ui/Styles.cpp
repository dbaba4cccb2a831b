/*
 * Changes how parts of the tree appear: most of these components adjust the `Appearance` passed to
 * `restyle` and leave their objects alone, while `Spin` really turns its object. Dialogs share a
 * per-game list of the parts on show and a count of openings, by which an earlier dialog knows
 * that a later one covers it.
 */
#include "engine/ui/Styles.h"

#include "engine/base/Clock.h"
#include "engine/base/PerGame.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Rect.h"

namespace ember {

REGISTER_COMPONENT(Mask)
REGISTER_COMPONENT(Tint)
REGISTER_COMPONENT(PopIn)
REGISTER_COMPONENT(Pulse)
REGISTER_COMPONENT(Spin)
REGISTER_COMPONENT(Dialog)

namespace {

struct ShownDialogs {
    std::vector<Ref<Dialog>> parts;
    std::int64_t openings = 0;
};

}  // namespace

void Mask::restyle(Appearance& appearance) const {
    // Intersects with the clip so far, so nested masks can only narrow it.
    appearance.clip = appearance.clip.within(rect().worldBox());
}

void Tint::restyle(Appearance& appearance) const {
    appearance.tint = appearance.tint * color;
    if (isGrey) appearance.greyness = 1;
}

void PopIn::onEnable() {
    shownAt_ = Clock::frameCount();
}

void PopIn::restyle(Appearance& appearance) const {
    constexpr std::array zoomByStep{0.86, 0.92, 0.97, 1.0, 1.02, 1.025, 1.02, 1.01};
    const std::int64_t step = Clock::frameCount() - shownAt_;
    // Overshoots to 1.025 at step 5 and settles; from step 8 on nothing is zoomed.
    if (step < std::ssize(zoomByStep)) appearance.zoomAbout(position().xy(), zoomByStep[step]);
}

void Pulse::restyle(Appearance& appearance) const {
    // The cosine eases both ends: swell is 0 at time 0, 1 after `seconds` and 0 again after twice
    // that.
    const double swell = (1 - std::cos(Clock::unscaledTime() / seconds * std::numbers::pi)) / 2;
    appearance.zoomAbout(position().xy(), lerp(1.0, scale, swell));
}

void Dialog::onEnable() {
    ShownDialogs& shown = perGame<ShownDialogs>();
    // Both parts of one dialog open in the same call; whichever comes first counts a new opening.
    const bool isSecondPart = std::ranges::any_of(shown.parts, [&](const Ref<Dialog>& part) {
        return part && part->opening_ == shown.openings && part->object().parent() == object().parent();
    });
    // The first dialog's dimmer and sheet both get 1, and a dialog opened over it gets 2. One that
    // is hidden and shown again counts as new, so it comes out on top.
    opening_ = isSecondPart ? shown.openings : ++shown.openings;
    shown.parts.push_back(Ref(this));
}

void Dialog::onDisable() {
    std::erase_if(perGame<ShownDialogs>().parts,
                  [this](const Ref<Dialog>& part) { return !part || part.get() == this; });
}

void Dialog::restyle(Appearance& appearance) const {
    // Strictly later, so that the two parts of one dialog do not hide each other.
    const bool isCovered = std::ranges::any_of(
        perGame<ShownDialogs>().parts, [this](const Ref<Dialog>& part) { return part && part->opening_ > opening_; });
    if (isCovered) appearance.tint = appearance.tint.withAlpha(0);
}

void Spin::onFrame() {
    object().turnBy({0, 0, -360 * Clock::unscaledDeltaTime() / seconds});
}

}  // namespace ember
