/*
 * Runs the hero upgrade screen: the panel shows the current hero's model, while two separate
 * components fill in the level texts and the stat rows. Those components write when they are
 * enabled and again on SuccessAction of the panel's btnCtl, which also triggers the growth effect.
 * No values travel with that signal. Each listener reads Data and UiMgr again, so the new level
 * and power must be stored before it fires.
 */
#include "menus/upgrades/RoleUpgrade.h"

#include <cmath>

#include "battle/hero/Player.h"
#include "battle/tutorial/TeachPanel.h"
#include "core/state/Data.h"
#include "core/ui/DisplayModel.h"
#include "core/ui/UIDepthMgr.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Strings.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Registry.h"
#include "menus/upgrades/BtnCtl.h"
#include "menus/upgrades/StatPreview.h"
#include "menus/upgrades/Upgrades.h"
#include "store/purchase/FreeDiamonds.h"

namespace ember {

namespace {

/// A part of the screen that is filled when it opens and after each level.
class HeroView : public Component {
public:
    // Calls the subclass's onEnable() through the virtual, so one listener refills whichever part
    // derives from this. UiMgr must already hold the screen and its btnCtl here.
    void onCreate() override {
        UiMgr::self->roleUpgrade->btnCtl->SuccessAction.addListener([this] { onEnable(); });
    }
};

class HeroLevelTexts : public HeroView {
public:
    Table<std::string> RoleNames;
    Ref<Text> RoleName, RoleLevel, RolePower;
    SCENE_FIELDS(RoleNames, RoleName, RoleLevel, RolePower)

    void onEnable() override { SetRolelevel(); }

private:
    void SetRolelevel() const {
        RoleName->text = RoleNames[Data::self->curPlayerI];
        RoleLevel->text = concat("等级：", Data::self->curSavePlayer().level);
        RolePower->text = concat("战斗力：", currentFightingPower());
    }
};

class HeroStatRows : public HeroView {
public:
    Ref<Text> curHp, curDefense, curSkillHurt, nextHp, nextDefense, nextSkillHurt;
    SCENE_FIELDS(curHp, curDefense, curSkillHurt, nextHp, nextDefense, nextSkillHurt)

    void onEnable() override { setRoleProperty(); }

private:
    void setRoleProperty() const {
        using namespace StatPreview;
        const HeroLevel hero = HeroLevel::current();
        const UiMgr::playerProperty& growth = UiMgr::self->PlayerProperty[hero.playerI];
        // At the full level both columns get the same value, which a StatRow takes as a stat that
        // doesn't change.
        const auto raised = [&](float now, float step) { return hero.isFull() ? now : now + step; };

        const float hp = heroHp() + equipmentBonus(Buff::Type::MaxHp);
        const auto hpStep = static_cast<float>(Data::self->players[hero.playerI]->maxHpAddWithLevel);
        Row{curHp, nextHp}.showWhole(hp, raised(hp, hpStep));

        const float defense = heroDefense() + equipmentBonus(Buff::Type::Defense);
        // The growth is cut to a whole number before it is added, so 2.7 per level previews as 2.
        Row{curDefense, nextDefense}.showWhole(defense, raised(defense, std::trunc(growth.DefenseAddWithLevel)));

        const float skillHurt = UiMgr::self->uselessData[hero.playerI].curSkillHurt;
        curSkillHurt->text = fractionText(skillHurt);
        nextSkillHurt->text = fractionText(raised(skillHurt, growth.SkillHurtAddWithLevel));
    }
};

}  // namespace

REGISTER_COMPONENT_AS(RoleUpgrade, "RoleUpgrade.RoleUpgrade")
REGISTER_COMPONENT_AS(HeroLevelTexts, "RoleUpgrade.Level")
REGISTER_COMPONENT_AS(HeroStatRows, "RoleUpgrade.property")

void RoleUpgrade::onCreate() {
    btnCtl->SuccessAction.addListener([this] { CreateEff(); });
}

void RoleUpgrade::onOpen() {
    const Data::SavePlayer& hero = Data::self->curSavePlayer();
    RoleTF = showHeroModel(RolePos, {Data::self->curPlayerI, hero.weaponI, hero.normalWingI}, RoleTF);
    // The back key takes the same path as the close button, so close() also resets the flag and
    // brings the teach panel back.
    holdBackKey([this] { close(); });
    UiMgr::self->teachPanel->stepAside();
}

void RoleUpgrade::onClose() {
    UiMgr::self->isFromStrong = false;
}

// Undoes onOpen()'s stepAside(). A bare hide() would skip both that and the isFromSelectRole
// reset.
void RoleUpgrade::close() {
    UiMgr::self->isFromSelectRole = false;
    hide();
    UiMgr::self->teachPanel->stepBack();
}

void RoleUpgrade::BtnOfFree() {
    offerFreeDiamonds(VideoPlacement::HeroUpgrade);
}

void RoleUpgrade::CreateEff() {
    // Removing the previous effect first keeps quick successive levels from piling up copies;
    // growEff refers to the latest one.
    if (growEff) growEff->destroy();
    growEff = GrowEffect->copy(RoleTF);
    UIDepthMgr::SetRendersDepth(RolePos, growEff);
    RoleTF->get<Animator>()->setTrigger("3");
}

}  // namespace ember
