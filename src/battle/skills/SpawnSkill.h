#pragma once

#include "battle/skills/PlayerSkill.h"
#include "engine/motion/Tween.h"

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
    /// The place reached in one list of steps, each followed by its `nextInterval`.
    struct Track {
        int next = 0;
        double wait = 0;
        bool isDone = false;

        /// The index of the step that is due in this frame, if any.
        template <class Step>
        std::optional<int> takeDue(const Table<Step>& steps);
        bool isUnderWay() const { return next > 0 && !isDone; }
    };

    void spawn(const Spawn& entry);
    void move(int index);
    void turn(int index);
    void setOwnerGravity(bool isOn);

    Ref<Biont> biont;
    double curFireTime = 0;
    Tween moveTweener;
    Vec3 lastConfirmLocalV3;
    Vec3 initLocalRotateV3;
    Track moveTrack_, turnTrack_, cameraTrack_;
};

}  // namespace ember
