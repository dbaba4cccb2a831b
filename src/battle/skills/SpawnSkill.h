/*
 * Holds four scene-filled tables and the running state that goes with them. Each spawn carries its
 * own delay, while moves, turns and camera switches are lists with an interval per entry and one
 * track for each list. The private helpers each handle a single entry, taken by reference or by
 * index.
 */
#pragma once

#include "battle/skills/PlayerSkill.h"
#include "core/behaviours/Tracks.h"

namespace ember {

class Biont;

/// A timed skill: spawns objects, moves and turns its owner and switches the close-up camera, then hides itself.
class SpawnSkill : public PlayerSkill {
public:
    struct Spawn {
        Table<Template> Objs;
        float delayTime = 0;
        bool isOnGround = false;
        Vec3 addPointLocalV3;
        bool isChangeRotate = false;  // takes the owner's rotation
        // curDelayTime is left out of this list: it is state of the running skill, not a setting.
        SCENE_FIELDS(Objs, delayTime, isOnGround, addPointLocalV3, isChangeRotate)

        float curDelayTime = 0;
    };

    struct Move {
        Vec3 addLocalV3;
        float duration = 0;
        bool isLoopYoyo = false;
        float nextInterval = 0;
        SCENE_FIELDS(addLocalV3, duration, isLoopYoyo, nextInterval)
    };

    struct Rotate {
        Vec3 localRotateV3;
        bool isToInitRotate = false;
        float nextInterval = 0;
        SCENE_FIELDS(localRotateV3, isToInitRotate, nextInterval)
    };

    struct BlackCamera {
        bool isShow = false;
        float nextInterval = 0;
        SCENE_FIELDS(isShow, nextInterval)
    };

    Table<Spawn> spawns;
    Table<Move> moves;
    Table<Rotate> rotates;
    Table<BlackCamera> blackCameras;
    SCENE_FIELDS_AFTER(PlayerSkill, spawns, moves, rotates, blackCameras)

    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;

private:
    // The entry is const here, so its curDelayTime has to be kept up by the caller.
    void spawn(const Spawn& entry);
    void move(int index);
    void turn(int index);

    Ref<Biont> biont;
    double curFireTime = 0;
    MoveTrack moveTrack_;
    TurnTrack turnTrack_;
    Track cameraTrack_;
};

}  // namespace ember
