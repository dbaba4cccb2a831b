#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// The HUD's bar of the way through a chapter: the hero's marker, and one marker for each arena.
class PlayerRunProgress : public Component {
public:
    Ref<Object> UIStartPoint, UIEndPoint;
    Ref<Object> PlayerSelf;
    Template AttackRoom;
    Ref<Object> AttackRoomParent;
    SCENE_FIELDS(UIStartPoint, UIEndPoint, PlayerSelf, AttackRoom, AttackRoomParent)

    void onEnable() override;
    void onFrame() override;
    void onDisable() override;

private:
    void CreatAttackRoom();
    Vec3 placeOnBar(double mapZ) const;

    double mapStartZ_ = 0, mapDistance_ = 0;
    Table<Ref<Object>> attackRoomTF_;
};

}  // namespace ember
