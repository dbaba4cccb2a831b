/*
 * Swaps the weapon and wing copies on a hero's model and switches their silhouettes together with
 * the body's. Replacing a part also replaces its entry in BlackTF, so the final loop reaches the
 * new copies and skips empty slots.
 */
#include "menus/upgrades/RoleWeaAndWing.h"

#include "core/props/FindPos.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/scene/Registry.h"

namespace ember {

namespace {

constexpr int bodySlot = 0, firstWeaponSlot = 1, wingSlot = 3;
constexpr double wingScale = 0.85;

}  // namespace

REGISTER_COMPONENT(RoleWeaAndWing)

void RoleWeaAndWing::ShowBlack(bool IsShowBlack, bool IsCloneWeapon, bool IsCloneWing) {
    BlackTF[bodySlot] = get<FindPos>()->BlackSkin;
    if (IsCloneWeapon) replaceWeapons();
    if (IsCloneWing) replaceWing();
    for (const Ref<Object>& silhouette : BlackTF) {
        if (silhouette) silhouette->setActive(IsShowBlack);
    }
}

void RoleWeaAndWing::replaceWeapons() {
    for (const Ref<Object>& weapon : WeaponTFs) {
        if (weapon) weapon->destroy();
    }
    const Data::SavePlayer& hero = Data::self->savePlayers[RoleId];
    // Level 0 means not owned, so the saved weapon is ignored: with five weapons the index becomes
    // 4.
    const int weaponI = hero.level > 0 ? hero.weaponI : UiMgr::self->WeaponsPre[RoleId].Weapons.count() - 1;
    WeaponTFs = UiMgr::self->CloneWeapon(RoleId, weaponI, object(), object());
    // The two weapons fill slots 1 and 2; a missing one clears its slot, leaving no reference to a
    // destroyed silhouette.
    for (int slot = firstWeaponSlot; const Ref<Object>& weapon : WeaponTFs) {
        BlackTF.at(slot++) = weapon ? weapon->get<FindWeapon>()->WeaponBlack : nullptr;
    }
}

void RoleWeaAndWing::replaceWing() {
    if (WingTF) WingTF->destroy();
    WingTF = UiMgr::self->CloneWing(RoleId, Data::self->savePlayers[RoleId].normalWingI, object(), object());
    BlackTF[wingSlot] = WingTF ? WingTF->get<FindSub>()->BlackSkin : nullptr;
    if (WingTF) WingTF->setLocalScale(Vec3::one * wingScale);
}

}  // namespace ember
