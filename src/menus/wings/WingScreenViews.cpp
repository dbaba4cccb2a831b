/*
 * Draws the wing screen's power digits, turning hero model and stat rows. The power part checks
 * the worn wing on every frame, while the other two are WingColumns and redraw when showWing() is
 * called with a wing index. A negative index means no wing, for which the stats give way to a
 * hint.
 */
#include "core/state/Data.h"
#include "core/ui/DisplayModel.h"
#include "core/ui/UiMgr.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "menus/upgrades/PowerDigits.h"
#include "menus/upgrades/StatPreview.h"
#include "menus/wings/WingRules.h"
#include "menus/wings/wingSelect.h"

namespace ember {

// The parts of the wing screen that nothing else calls.
namespace {

/// The fighting power, with an arrow while the wing that is tried on would raise it.
class WingScreenPower : public PowerDigits {
public:
    Ref<Object> upJiantou;
    SCENE_FIELDS_AFTER(PowerDigits, upJiantou)

    void onFrame() override {
        PowerDigits::onFrame();
        // The index is tested first because -1 has no level to look up. Owned wings show no arrow,
        // as it marks a gain the hero does not have yet.
        upJiantou->setActive(wornWingI() >= 0 && !WingLevel::of(wornWingI()).isOwned());
    }
};

/// The hovering hero, whom a drag turns.
class WingScreenRole : public WingColumn {
public:
    Ref<Object> RolePos;
    SCENE_FIELDS(RolePos)

    void onDisable() override { IsClone_ = false; }

    // A drag has to begin here before SetDrag() follows it, since both work on the same turner_.
    void SetBeginDrag() { turner_.begin(); }
    void SetDrag() { turner_.dragSmoothly(RoleTF_); }
    SCENE_HANDLERS(SetBeginDrag, SetDrag)

private:
    void showWing(int wingI) override {
        constexpr int hovering = 1;
        const int playerI = Data::self->curPlayerI;
        // The exchange reads the old flag and sets it in one step, so the hero is built on the
        // first call after the part is enabled and later calls change just the wing. onDisable()
        // clears the flag, which lets the next visit build whichever hero is then current.
        if (!std::exchange(IsClone_, true)) {
            RoleTF_ = showHeroModel(RolePos, {.hero = playerI}, RoleTF_);
            // The animator belongs to the new model, so the hovering state has to be set again
            // after each build.
            RoleTF_->get<Animator>()->setInteger(Data::STATE_I_STR, hovering);
        }
        // The old wing is destroyed first; otherwise trying on several would leave them all on the
        // hero.
        if (WingClone_) WingClone_->destroy();
        WingClone_ = UiMgr::self->CloneWing(playerI, wingI, RoleTF_, RolePos);
    }

    Ref<Object> RoleTF_, WingClone_;
    bool IsClone_ = false;
    ModelTurner turner_;
};

/// The hero's stats before and after the worn wing's next level.
class WingScreenStats : public WingColumn {
public:
    Ref<Object> propertyTF;
    Ref<Object> noWingHint;  // in its place
    Ref<Text> curHp, curDamage, curCritical, curDef, nextHp, nextDamage, nextCritical, nextDef;
    SCENE_FIELDS(propertyTF, noWingHint, curHp, curDamage, curCritical, curDef, nextHp, nextDamage, nextCritical,
                 nextDef)

private:
    void showWing(int wingI) override { wingI < 0 ? HideTF() : ShowTF(wingI); }

    void ShowTF(int wingI) {
        propertyTF->show();
        noWingHint->hide();
        const StatPreview::ItemRows rows{
            {curHp, nextHp}, {curDamage, nextDamage}, {curCritical, nextCritical}, {curDef, nextDef}};
        // The chosen pet is passed along with the wing, so the rows are worked out for the pair.
        rows.show(StatPreview::wing(wingI), StatPreview::chosenPet());
    }

    void HideTF() {
        propertyTF->hide();
        noWingHint->show();
    }
};

}  // namespace

REGISTER_COMPONENT_AS(WingScreenPower, "WingUpPanel.Power")
REGISTER_COMPONENT_AS(WingScreenRole, "WingUpPanel.Role")
REGISTER_COMPONENT_AS(WingScreenStats, "WingUpPanel.Property")

}  // namespace ember
