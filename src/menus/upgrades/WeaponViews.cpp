/*
 * Draws the passive parts of the weapon screen: level pips, the two weapon models, and the stat
 * rows with the power digits. The parts share no state and are not told about upgrades. Instead,
 * their onFrame() compares WeaponLine::current() with a remembered copy and redraws on a
 * difference, so code that changes the save need not call them. A redraw has to update the
 * remembered copy, or it would repeat on every frame.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "battle/hero/Player.h"
#include "core/state/Data.h"
#include "core/ui/UIDepthMgr.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Strings.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "menus/upgrades/PowerDigits.h"
#include "menus/upgrades/StatPreview.h"
#include "menus/upgrades/WeaponLine.h"

namespace ember {

// The parts of the weapon screen that only show. Each follows the save by itself.
namespace {

/// One pip for each time that the present weapon has been intensified.
class Progress : public Component {
public:
    Table<Ref<Image>> weaponUpProgress;
    std::array<Sprite, 2> lightProgress;  // dark and lit
    SCENE_FIELDS(weaponUpProgress, lightProgress)

    void onEnable() override { light(/*ShowScale=*/false); }
    // A level that changes while the pips are on screen is pulsed, whereas onEnable() draws the
    // same pips without the pulse.
    void onFrame() override {
        if (temLevel_ != WeaponLine::current().level) light(/*ShowScale=*/true);
    }

private:
    void light(bool ShowScale) {
        constexpr double pulseScale = 1.6, pulseSeconds = 0.2;
        const WeaponLine line = WeaponLine::current();
        temLevel_ = line.level;
        const int lit = line.subLevel();
        // With lit at 3, pips 0 to 2 take sprite 1 and the rest take sprite 0.
        for (int i = 0; i < weaponUpProgress.count(); ++i) weaponUpProgress[i]->sprite = lightProgress[i < lit ? 1 : 0];
        // With no pip lit there is nothing to pulse, and lit - 1 would index -1 below.
        if (!ShowScale || lit == 0) return;
        // Two yoyo loops take the newest pip up to 1.6 and back again, 0.2 seconds each way, so it
        // ends at the scale it started from.
        Tween::scale(weaponUpProgress[lit - 1]->object(), Vec3::one * pulseScale, pulseSeconds)
            .loops(2, LoopType::Yoyo)
            .unscaled();
    }

    int temLevel_ = 0;
};

/// The models of the present weapon and the next.
class Weapons : public Component {
public:
    struct RoleWeaponPrefab {
        Table<Template> WeaponPrefabs;
        SCENE_FIELDS(WeaponPrefabs)
    };
    struct WeaponPrefab {
        Table<RoleWeaponPrefab> Prefabs;  // by hero
        SCENE_FIELDS(Prefabs)
    };

    WeaponPrefab weaponPrefab;
    std::array<Ref<Object>, 2> WeaponPos;
    SCENE_FIELDS(weaponPrefab, WeaponPos)

    void onFrame() override {
        const WeaponLine line = WeaponLine::current();
        // The level is left out of this test on purpose of cost: intensifying keeps the same
        // weaponI, so the models need not be built again.
        if (line.playerI == shown_.playerI && line.weaponI == shown_.weaponI) return;
        // Must come before place(), which picks the prefab table by shown_.playerI.
        shown_ = line;
        place(0, line.weaponI);
        place(1, line.advanced().weaponI);
    }

private:
    // Slot 0 holds the present weapon and slot 1 the one it advances to. The slot's old copy is
    // destroyed before the handle is overwritten, since the handle is what this class keeps of it;
    // on the first call the handle is still empty.
    void place(std::size_t slot, int weaponI) {
        Ref<Object>& clone = WeaponsClone_.at(slot);
        if (clone) clone->destroy();
        clone = weaponPrefab.Prefabs[shown_.playerI].WeaponPrefabs[weaponI]->copy(WeaponPos.at(slot));
        UIDepthMgr::SetRendersDepth(WeaponPos.at(slot), clone);
    }

    std::array<Ref<Object>, 2> WeaponsClone_;
    WeaponLine shown_;
};

/// The weapon's stats before and after its next step, and the hero's fighting power.
class PropertyAndPower : public PowerDigits {
public:
    Ref<Text> curDamage, curCritical, curArp, nextDamage, nextCritical, nextArp;
    SCENE_FIELDS_AFTER(PowerDigits, curDamage, curCritical, curArp, nextDamage, nextCritical, nextArp)

    void onEnable() override {
        // The override replaces the base handler, so the power digits get their own start through
        // this call.
        PowerDigits::onEnable();
        setRoleProperty();
    }
    void onFrame() override {
        PowerDigits::onFrame();
        if (shown_ != WeaponLine::current()) setRoleProperty();
    }

private:
    void setRoleProperty() {
        using namespace StatPreview;
        shown_ = WeaponLine::current();
        const auto& weapons = Data::self->players[shown_.playerI]->weapons;
        const Player::WeaponClass& weapon = weapons[shown_.weaponI];
        const WeaponLine advanced = shown_.advanced();
        const Player::WeaponClass& nextWeapon = weapons[advanced.weaponI];
        // Picks the right-hand number of a row. While the weapon can be intensified it is now +
        // step; failing that, if it can advance, it is the next weapon's starting value; otherwise
        // nothing is left to gain and now is repeated. With damage 120 and step 5 the row shows
        // 125 in the first case and 120 in the last.
        const auto after = [&](float now, float step, float onceAdvanced) {
            return shown_.canIntensify() ? now + step : shown_.canAdvance() ? onceAdvanced : now;
        };

        // The equipment bonus goes into both sides of the row, so the difference shown comes from
        // the weapon alone. With a bonus of 20 and a next weapon of base 150, an advance shows
        // 170.
        const float attackBonus = equipmentBonus(Buff::Type::Attack);
        const float damage = attackBonus + weaponDamage();
        Row{curDamage, nextDamage}.showWhole(damage, after(damage, static_cast<float>(weapon.attackAddWithLevel),
                                                           attackBonus + static_cast<float>(nextWeapon.attackBase)));

        const float criticalBonus = equipmentBonus(Buff::Type::Critical);
        const float critical = criticalBonus + weaponCritical();
        Row{curCritical, nextCritical}.showRate(
            critical, after(critical, weapon.critRateAddWithLevel, criticalBonus + nextWeapon.critRateBase));

        const float arp = piercing(shown_);
        curArp->text = concat(toInt(arp));
        nextArp->text = fractionText(after(arp, piercingRow(shown_).arpAddWithLevel, piercing(advanced)));
    }

    static const UiMgr::weaponProperty& piercingRow(const WeaponLine& line) {
        return UiMgr::self->PlayerProperty[line.playerI].WeaponProperty[line.weaponI];
    }
    /// Unlike the other two rows, this one grows with the level of the whole line.
    static float piercing(const WeaponLine& line) {
        // The fraction is dropped after the multiplication, not per level: base 10 with 1.5 a
        // level at level 3 gives 14.5, which becomes 14.
        const UiMgr::weaponProperty& row = piercingRow(line);
        return std::trunc(row.arpBase + row.arpAddWithLevel * static_cast<float>(line.level));
    }

    WeaponLine shown_;
};

}  // namespace

REGISTER_COMPONENT_AS(Progress, "WeaponUpPanel.Progress")
REGISTER_COMPONENT_AS(Weapons, "WeaponUpPanel.Weapons")
REGISTER_COMPONENT_AS(PropertyAndPower, "WeaponUpPanel.PropertyAndPower")

}  // namespace ember
