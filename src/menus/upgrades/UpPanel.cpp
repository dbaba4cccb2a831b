/*
 * Plays the popup that follows an upgrade. celebrate() refreshes the power and shows the popup;
 * onEnable() then starts independent sequences for the decorations, the figures and, after an
 * advance, the stars. The figure sequence sets the length: it spins the power wheels, may replace
 * them with the exceeded figure, and finally hides the popup. Hiding runs onDisable(), which
 * resets the visuals and stores the powers that the next threshold check compares against.
 */
#include "menus/upgrades/UpPanel.h"

#include <algorithm>
#include <cmath>

#include "core/camera/CameraMove.h"
#include "core/state/Data.h"
#include "core/ui/Panel.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiTween.h"
#include "menus/upgrades/Upgrades.h"

namespace ember {

namespace {

constexpr double decorationDelay = 0.2;
constexpr double powerStaySeconds = 1;
constexpr double fadeSeconds = 0.2;
constexpr double exceedInterval = 0.3;
constexpr double exceedStaySeconds = 2;
/// The distance between two digits of a wheel.
constexpr double digitPitch = 30;

/// Scrolls a wheel from 0 up to `digit` a whole digit at a time, so that its window, one digit high, never shows the
/// halves of two.
Tween roll(const Ref<Object>& wheel, int digit, double seconds) {
    const auto showDigit = [wheel](double shown) { Rect::of(wheel).setAnchoredPosition(Vec2{0, digitPitch * shown}); };
    showDigit(0);
    return Tween::custom(wheel, seconds,
                         [=]() -> Tween::Apply {
                             return [=](double share) {
                                 // Rounding lands on whole digits: for digit 4, a share of 0.6
                                 // gives 2.4, so the wheel stands at 2, an offset of 60. The clamp
                                 // keeps it on the strip if the share leaves 0 to 1.
                                 showDigit(std::clamp(std::round(share * digit), 0.0, static_cast<double>(digit)));
                             };
                         })
        .unscaled();
}

void stopAndHide(const Table<Ref<Object>>& objects) {
    for (const Ref<Object>& object : objects) {
        Tween::killAll(object);
        object->hide();
    }
}

}  // namespace

REGISTER_COMPONENT(UpPanel)

void UpPanel::celebrate(bool isAdvance) {
    UiMgr& ui = *UiMgr::self;
    // Must come before showUp(), because onEnable() reads the stored power once and passes that
    // number to the wheels.
    ui.setFightingPower();
    UiSound::upgrade();
    ui.upSuccessPanel->hide();
    ui.upSuccessPanel->showUp(isAdvance);
}

void UpPanel::showUp(bool isAdvance) {
    // Set before show(), as onEnable() uses it to decide whether the stars are lit.
    isShowAdvance_ = isAdvance;
    upIma->setActive(!isAdvance);
    show();
}

void UpPanel::onCreate() {
    bannerAt_ = Rect::of(banner).anchoredPosition();
}

void UpPanel::onEnable() {
    standOverFrontPanel();
    for (const Ref<Image>& image : bigPowerImages()) {
        // A fade left over from the last showing would go on dimming the image and hide bigPower
        // when it completed.
        Tween::killAll(image->object());
        image->color = Color{};
    }
    bigPower->show();
    run(showDecorations());
    run(showFigures(currentFightingPower()));
    if (isShowAdvance_) run(lightStars());
}

void UpPanel::standOverFrontPanel() {
    const Ref<Object> screens = object().parent();
    Ref<Object> spot;
    // Walks down from the sibling just below the popup, skipping hidden objects and those without
    // a Panel. The first shown panel decides: if it has no spot, the search stops rather than
    // trying panels behind it.
    for (int i = object().siblingIndex() - 1; i >= 0 && !spot; --i) {
        const Ref<Object> screen = screens->child(i);
        if (!screen->isShown() || !screen->get<Panel>()) continue;
        spot = screen->findChild("UpgradeSpot");
        if (!spot) break;
    }
    // Returns to the scene position first, so a spot from an earlier frame has no lasting effect.
    Rect::of(banner).setAnchoredPosition(bannerAt_);
    if (spot) banner->setPosition(spot->position());
}

void UpPanel::onDisable() {
    stopAndHide({successEffect, left, right, exceedPanel});
    stopAndHide(lightSatrs);
    stopAndHide(powerNumIma);
    stopAndHide(exceedNumIma);
    UiMgr& ui = *UiMgr::self;
    for (int i = 0; i < ui.uselessData.count(); ++i) {
        ui.playerOldPower[i] = static_cast<float>(ui.uselessData[i].FightingPower);
    }
}

Sequence UpPanel::showDecorations() {
    co_await unscaledSeconds(decorationDelay);
    for (const Ref<Object>& decoration : {successEffect, left, right}) decoration->show();
}

Sequence UpPanel::showFigures(int rolePower) {
    // Worked out before the first wait, while playerOldPower still holds the value from before
    // this upgrade; onDisable() overwrites it.
    const int figure = exceededFigure(rolePower);
    co_await unscaledSeconds(intervalTime);
    // This returns when the last wheel starts, not when it stops. At 0.2 seconds per roll, its two
    // rolls take up 0.4 of the stay that follows.
    co_await spinWheels(powerNumIma, rolePower, intervalTime);
    co_await unscaledSeconds(powerStaySeconds);
    if (figure != 0) {
        co_await unscaledSeconds(exceedInterval);
        exceedPanel->show();
        fadeOutBigPower();
        co_await spinWheels(exceedNumIma, figure, exceedInterval);
        co_await unscaledSeconds(exceedStaySeconds);
    }
    hide();
}

Sequence UpPanel::spinWheels(Table<Ref<Object>> wheels, int number, double interval) {
    int place = 1;
    for (int i = 1; i < wheels.count(); ++i) place *= 10;
    // Caps the number at what the wheels can show: four wheels give place 1000 and a limit of
    // 9999. Without it, 12345 would lose its leading digit.
    number = std::min(number, 10 * place - 1);

    for (int showNum = 0; showNum < wheels.count(); ++showNum, place /= 10) {
        if (showNum > 0) co_await unscaledSeconds(interval);
        const Ref<Object> wheel = wheels[showNum];
        const int digit = number / place % 10;
        // Only the first wheel is hidden on a zero, so 567 on four wheels has no leading 0.
        wheel->setActive(showNum > 0 || digit > 0);
        roll(wheel, 9, interval).onComplete([=] { roll(wheel, digit, interval); });
    }
}

Sequence UpPanel::lightStars() {
    for (const Ref<Object>& star : lightSatrs) {
        co_await unscaledSeconds(intervalTime);
        star->show();
        if (CameraMove::self) CameraMove::self->shakeScreen();
        Data::self->SetPlayEffectAC(starBomb);
    }
}

int UpPanel::exceededFigure(int rolePower) const {
    const float oldPower = UiMgr::self->playerOldPower[Data::self->curPlayerI];
    int figure = 0;
    for (const Exceed& threshold : exceedPlayerNum) {
        // Relies on ascending thresholds. With 1000 for 10 and 2000 for 30, going from 900 to 2500
        // gives 30, while 2100 to 2500 gives 0 because the last reached one was already passed.
        if (threshold.power > rolePower) break;
        figure = oldPower < static_cast<float>(threshold.power) ? threshold.playerNum : 0;
    }
    return figure;
}

Table<Ref<Image>> UpPanel::bigPowerImages() const {
    Table<Ref<Image>> images = bigPowerIma;
    for (const Ref<Object>& wheel : powerNumIma) {
        for (const Object* digit : wheel->children()) images.push_back(digit->get<Image>());
    }
    return images;
}

void UpPanel::fadeOutBigPower() {
    for (const Ref<Image>& image : bigPowerImages()) {
        // The fades share one duration, so the group is hidden as they run out together.
        UiTween::fade(image, 0, fadeSeconds).unscaled().onComplete([this] { bigPower->hide(); });
    }
}

}  // namespace ember
