// Scripted motion for enemies that do not walk by themselves. Only scene data names these classes.
#include "battle/hero/Player.h"
#include "core/time/TimeMgr.h"
#include "core/tools/Tool.h"
#include "engine/scene/Registry.h"

namespace ember {
namespace {

/// One frame's way at a velocity along the object's own axes.
void glide(Object& object, const Vec3& velocity) {
    object.moveBy(object.rotation() * velocity * TimeMgr::deltaTime());
}

}  // namespace

/// Moves the body above it at a constant velocity. The body stops it by hiding its object.
class NormalMove : public Component {
public:
    Vec3 speedV3;
    SCENE_FIELDS(speedV3)

    void onCreate() override { parentBiont = object().getInParents<Biont>(); }
    void onFrame() override { glide(parentBiont->object(), speedV3); }

private:
    Ref<Biont> parentBiont;
};

/// Moves the body above it through timed stages, from the first each time it is shown.
class LoopMove : public Component {
public:
    struct MoveStage {
        Vec3 speedV3;
        float duration = 0;
        SCENE_FIELDS(speedV3, duration)
    };

    Table<MoveStage> moveStages;
    int loopNum = 0;  // passes after the first; negative: for ever
    bool isAutoHide = false;
    SCENE_FIELDS(moveStages, loopNum, isAutoHide)

    void onCreate() override { parentBiont = object().getInParents<Biont>(); }

    void onEnable() override {
        curLoopNum = 0;
        beginStage(0);
    }

    void onFrame() override {
        if (!moveStages.has(curMoveStageI)) return;
        if (TimeMgr::time() < curDurationTime) return glide(parentBiont->object(), moveStages[curMoveStageI].speedV3);

        beginStage(curMoveStageI + 1);
        if (moveStages.has(curMoveStageI)) return;
        if (curLoopNum < loopNum || loopNum < 0) {
            ++curLoopNum;
            beginStage(0);
        } else if (isAutoHide) {
            hide();
        }
    }

private:
    void beginStage(int index) {
        curMoveStageI = index;
        if (moveStages.has(index)) curDurationTime = TimeMgr::time() + moveStages[index].duration;
    }

    Ref<Biont> parentBiont;
    int curMoveStageI = 0;
    int curLoopNum = 0;
    double curDurationTime = 0;
};

/// Moves its own object through timed stages, the last of which lasts. A stage may close in to a distance from the
/// hero and then ride along there.
class EnemyMoveState : public Component {
public:
    struct MoveStage {
        bool isKeepPlayerDistanceZ = false;
        float keepPlayerDistanceZ = 0;  // negative: behind the hero
        float speedZ = 0, speedY = 0;
        float duration = 0;
        SCENE_FIELDS(isKeepPlayerDistanceZ, keepPlayerDistanceZ, speedZ, speedY, duration)
    };

    Table<MoveStage> moveStages;
    SCENE_FIELDS(moveStages)

    void onEnable() override { beginStage(0); }

    void onFrame() override {
        if (TimeMgr::time() >= nextMoveStageTime && moveStages.has(curMoveStageI + 1)) beginStage(curMoveStageI + 1);
        const MoveStage& stage = moveStages[curMoveStageI];
        const bool isRidingAlong = stage.isKeepPlayerDistanceZ && Player::self && !isClosingIn(stage);
        if (isRidingAlong) Tool::SetPositionZ(object(), Player::self->position().z + stage.keepPlayerDistanceZ);
        glide(object(), {0, stage.speedY, isRidingAlong ? 0 : stage.speedZ});
    }

private:
    void beginStage(int index) {
        curMoveStageI = index;
        nextMoveStageTime = TimeMgr::time() + moveStages[index].duration;
    }

    bool isClosingIn(const MoveStage& stage) const {
        // Without the slack, rounding would send an object that rides along forward every other frame.
        constexpr double slack = 1e-6;
        const double excess = position().z - Player::self->position().z - stage.keepPlayerDistanceZ;
        return (excess > slack && stage.speedZ > 0) || (excess < -slack && stage.speedZ < 0);
    }

    int curMoveStageI = 0;
    double nextMoveStageTime = 0;
};

/// Measures its distance from a centre when it starts.
class EnemyMove3 : public Component {
public:
    Ref<Object> centerTF;
    SCENE_FIELDS(centerTF)

    double r = 0;

    void onStart() override { r = distance(position(), centerTF->position()); }
};

REGISTER_COMPONENT(NormalMove)
REGISTER_COMPONENT(LoopMove)
REGISTER_COMPONENT(EnemyMoveState)
REGISTER_COMPONENT(EnemyMove3)

}  // namespace ember
