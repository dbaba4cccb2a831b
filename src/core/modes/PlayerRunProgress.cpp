/*
 * Shows the hero's way through a level as an icon on a bar, with a marker for each arena. Enabling
 * the bar measures the route and makes the markers, the frame step moves the icon, and disabling
 * removes the markers. A mapDistance_ of 0 stands for a level without a route and keeps the frame
 * step idle.
 */
#include "core/modes/PlayerRunProgress.h"

#include "battle/hero/Player.h"
#include "core/state/Data.h"
#include "engine/scene/Registry.h"

namespace ember {
namespace {

Table<Ref<Object>> findArenaPoints() {
    Table<Ref<Object>> points;
    if (const auto modes = Object::find("AttackModes")) {
        // The order of the children matters: in a boss chapter the last one marks the end of the
        // route.
        for (const Object* mode : modes->children()) points.push_back(mode->findChild("ModePoint"));
    }
    return points;
}

}  // namespace

REGISTER_COMPONENT(PlayerRunProgress)

void PlayerRunProgress::onEnable() {
    if (Data::self->isInVipCoin) return hide();
    CreatAttackRoom();
}

void PlayerRunProgress::CreatAttackRoom() {
    PlayerSelf->setLocalPosition(UIStartPoint->localPosition());
    const Table<Ref<Object>> arenas = findArenaPoints();
    const Ref<Object> start = Object::find("StartPoint");
    const Ref<Object> end = Data::self->isBossChapter && !arenas.empty() ? arenas.back() : Object::find("WinPoint");
    // The modes without a way to go have no such points, and may show the HUD before they switch this bar off.
    mapDistance_ = start && end ? std::abs(end->position().z - start->position().z) : 0;
    // Leaving here also keeps placeOnBar from dividing by zero.
    if (mapDistance_ == 0) return;
    mapStartZ_ = start->position().z;

    for (const Ref<Object>& arena : arenas) {
        const Ref<Object> marker = AttackRoom->copy(AttackRoomParent);
        marker->setSiblingIndex(PlayerSelf->siblingIndex());
        marker->setLocalPosition(placeOnBar(arena->position().z));
        marker->show();
        attackRoomTF_.push_back(marker);
    }
}

void PlayerRunProgress::onFrame() {
    if (!Player::self || Data::self->curGameMode != GameMode::Run || mapDistance_ == 0) return;
    const double heroZ = Player::self->position().z;
    // Outside the route the icon keeps its last place. A coin chapter needs this, as it stays in
    // Run mode while the hero is in the far-off fly scene.
    if (std::abs(heroZ - mapStartZ_) <= mapDistance_) PlayerSelf->setLocalPosition(placeOnBar(heroZ));
}

void PlayerRunProgress::onDisable() {
    // The list is emptied as well, so enabling the bar again starts with no old markers.
    for (const Ref<Object>& marker : std::exchange(attackRoomTF_, {})) marker->destroy();
}

Vec3 PlayerRunProgress::placeOnBar(double mapZ) const {
    const double left = UIStartPoint->localPosition().x;
    const double length = std::abs(UIEndPoint->localPosition().x - left);
    // On a route from z 10 to 210 and a bar from -300 to 300, an arena at z 60 is a quarter of the
    // way along and lands at -150. The absolute value lets a level run either way along z.
    return {left + std::abs(mapZ - mapStartZ_) / mapDistance_ * length, 0, 0};
}

}  // namespace ember
