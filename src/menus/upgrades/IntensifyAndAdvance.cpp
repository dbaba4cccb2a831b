/*
 * Spends coins or diamonds to move a hero's weapon along its line. A `WeaponLine` is a snapshot:
 * each spend reads a fresh one, pays, derives the next one and saves it. When the wallet falls
 * short, the button builds a top-up whose retry runs the same spend again. The buttons redraw
 * themselves when the current line differs from the one last shown.
 */
#include "battle/tutorial/TeachPanel.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "menus/heroes/Roles.h"
#include "menus/heroes/SelectRolePanel.h"
#include "menus/upgrades/RoleWeaAndWing.h"
#include "menus/upgrades/UpPanel.h"
#include "menus/upgrades/Upgrades.h"
#include "menus/upgrades/WeaponLine.h"
#include "services/logs/Logment.h"
#include "store/purchase/LogName.h"
#include "store/purchase/TopUp.h"

namespace ember {

namespace {

constexpr const char* page = "武器升级界面";
// At the end of the line the one-key button takes the place of the other two.
constexpr Vec2 oneKeyPlace{49, 49}, oneKeyPlaceAtEnd{-140, 49};

// The order decides when several flags are set: the revival screen comes before the chapter
// screen, and that before hero selection.
const char* originPage() {
    const UiMgr& ui = *UiMgr::self;
    if (ui.isFromDead) return "死亡复活界面";
    if (ui.isFromChapterSelect) return "选关界面";
    return ui.isFromSelectRole ? "选人界面" : page;
}

void showSuccess(const WeaponLine& line, bool isAdv) {
    const Ref<SelectRolePanel> heroes = UiMgr::self->selectRolePanel;
    // The hero models need refreshing just while hero selection is open behind this screen.
    if (heroes->isShown()) {
        heroes->roles->RolesClones[line.playerI]->get<RoleWeaAndWing>()->ShowBlack(
            line.playerI != Data::self->curPlayerI, /*IsCloneWeapon=*/true, /*IsCloneWing=*/false);
    }
    UpPanel::celebrate(isAdv);
}

// The two spends answer false for a shortage. Retried after a top-up, they may find that their step has been taken.

bool ConsumeCoinCost(int playerI) {
    const WeaponLine line = WeaponLine::of(playerI);
    // True means there is nothing left to pay for, so no top-up is offered. The same holds for a
    // finished line in `ConsumeDiamondCost`.
    if (!line.canIntensify()) return true;
    if (!Data::self->SetUseCoin(line.intensifyCoins())) return false;

    logFreeStep(page, "强化", LogName::hero(playerI) + "武器");
    const WeaponLine next = line.intensified();
    // Saved before the effects are shown; `onFrame` then sees a changed line and redraws the
    // buttons.
    next.save();
    logSpend(PaidWith::Coins, line.intensifyCoins(), SpentOn::Weapon, itemIdOf(PaidWith::Coins), next.level);
    showSuccess(next, false);
    return true;
}

bool ConsumeDiamondCost(int playerI, bool isOneKey) {
    const WeaponLine line = WeaponLine::of(playerI);
    // One-key works at any point short of the end, while a plain advance needs the line to be
    // ready for it.
    if (isOneKey ? line.isComplete() : !line.canAdvance()) return true;
    logFreeStep(page, "一键进阶", LogName::hero(playerI) + "武器");
    const int cost = isOneKey ? line.oneKeyDiamonds() : line.advanceDiamonds();
    if (!Data::self->SetUseDiamond(cost)) return false;

    // Both buttons lead to the same next step. They differ in price and in when they are allowed.
    const WeaponLine next = line.advanced();
    next.save();
    logSpend(PaidWith::Diamonds, cost, SpentOn::Weapon, itemIdOf(PaidWith::Diamonds), next.level);
    showSuccess(next, true);
    return true;
}

/// Adds the page logs around the payment.
TopUp logged(TopUp topUp, const char* goal, const WeaponLine& line) {
    topUp.onPaying = [goal] { logPageStep(page, goal); };
    // `line` was copied before the payment, so the log carries the weapon index from the time of
    // the press, not the one after the advance.
    topUp.onPaid = [goal, line] { logPageStep(originPage(), goal, concat(line.weaponI)); };
    return topUp;
}

/// The three buttons of the weapon screen.
class IntensifyAndAdvance : public Component {
public:
    Ref<Button> intensifyBtn, advanceBtn, oneKeyAdvanceBtn;
    Ref<Text> intensifyCost, AdvanceCost, oneKeyAdvanceCost;
    Ref<Object> adUpLevelTF, oneUpLevelTF, adFullLevelTF, oneFullLevelTF, lightScale;
    SCENE_FIELDS(intensifyBtn, advanceBtn, oneKeyAdvanceBtn, intensifyCost, AdvanceCost, oneKeyAdvanceCost, adUpLevelTF,
                 oneUpLevelTF, adFullLevelTF, oneFullLevelTF, lightScale)

    void onEnable() override { showBtn(); }
    void onFrame() override {
        // Catches upgrades, retries that finish late and a switch of hero alike, without any of
        // them having to call this component.
        if (shown_ != WeaponLine::current()) showBtn();
    }

    void Intensify() {
        UiSound::click();
        // Moves the tutorial on before the spend, so a shortage of coins does not hold it up.
        UiMgr::self->teachPanel->SetCheckAndNextTeach(TeachPanel::TeachEnum::WeaponUp);
        const WeaponLine line = WeaponLine::current();
        if (ConsumeCoinCost(line.playerI)) return;
        // The retry passes just the hero's index, so the line and its cost are read again after
        // the top-up. Currency and cost are left at the defaults of `TopUp`.
        logged({.retry = [line] { ConsumeCoinCost(line.playerI); }}, "强化", line).offer();
    }

    void Advance() {
        UiSound::click();
        const WeaponLine line = WeaponLine::current();
        if (ConsumeDiamondCost(line.playerI, false)) return;
        const TopUp topUp{.currency = TopUp::Currency::Diamonds,
                          .cost = line.advanceDiamonds(),
                          .bag = TopUp::Bag::Never,
                          .retry = [line] { ConsumeDiamondCost(line.playerI, false); }};
        // Offered without `logged`, so unlike the other two buttons this one adds no page logs
        // around the payment.
        topUp.offer();
    }

    void oneKeyAdvance() {
        UiSound::click();
        const WeaponLine line = WeaponLine::current();
        if (ConsumeDiamondCost(line.playerI, true)) return;
        const TopUp topUp{.currency = TopUp::Currency::Diamonds, .cost = line.oneKeyDiamonds(), .retry = [line] {
                              ConsumeDiamondCost(line.playerI, true);
                          }};
        logged(topUp, "一键进阶", line).offer();
    }
    SCENE_HANDLERS(Intensify, Advance, oneKeyAdvance)

private:
    void showBtn() {
        // Remembered first, because `onFrame` compares against it; otherwise the buttons would be
        // redrawn every frame.
        shown_ = WeaponLine::current();
        const bool isComplete = shown_.isComplete();
        for (const auto& button : {intensifyBtn, advanceBtn, oneKeyAdvanceBtn}) button->interactable = !isComplete;
        for (const auto& mark : {adUpLevelTF, oneUpLevelTF, lightScale}) mark->setActive(!isComplete);
        for (const auto& mark : {adFullLevelTF, oneFullLevelTF}) mark->setActive(isComplete);
        // Intensify and advance appear according to what the line allows now. One-key stays
        // visible at the end of the line, disabled and moved into their place.
        intensifyBtn->object().setActive(shown_.canIntensify());
        advanceBtn->object().setActive(shown_.canAdvance());
        oneKeyAdvanceBtn->rect().setAnchoredPosition(isComplete ? oneKeyPlaceAtEnd : oneKeyPlace);

        intensifyCost->text = concat(shown_.intensifyCoins());
        AdvanceCost->text = concat(shown_.advanceDiamonds());
        oneKeyAdvanceCost->text = concat(shown_.oneKeyDiamonds());
    }

    WeaponLine shown_;
};

}  // namespace

REGISTER_COMPONENT_AS(IntensifyAndAdvance, "WeaponUpPanel.IntensifyAndAdvance")

}  // namespace ember
