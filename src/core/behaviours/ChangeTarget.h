#pragma once

#include "core/behaviours/Tracks.h"

namespace ember {

/// A small script for another object: timed moves, turns and switches of the close-up camera, each on its own track.
/// Moves and turns that have run to their end never play again.
class ChangeTarget : public Component {
public:
    struct Move {
        Vec3 AddLocalV3;
        double Duration = 0;
        bool IsLoopYoyo = false;
        double NextInterval = 0;
        SCENE_FIELDS(AddLocalV3, Duration, IsLoopYoyo, NextInterval)
    };

    struct Rotate {
        Vec3 LocalRotateV3;
        bool IsToInitRotate = false;
        double NextInterval = 0;
        SCENE_FIELDS(LocalRotateV3, IsToInitRotate, NextInterval)
    };

    enum class ActiveEnum { BlackCamera };

    struct ActiveWave {
        bool IsShow = false;
        double NextInterval = 0;
        SCENE_FIELDS(IsShow, NextInterval)
    };

    struct Active {
        ActiveEnum _ActiveEnum = ActiveEnum::BlackCamera;
        Table<ActiveWave> _ActiveWaves;
        SCENE_FIELDS(_ActiveEnum, _ActiveWaves)

        Track track;
    };

    Ref<Object> TargetTF;
    Table<Move> _Moves;
    Table<Rotate> _Rotates;
    Table<Active> _Active;
    SCENE_FIELDS(TargetTF, _Moves, _Rotates, _Active)

    void onEnable() override;
    void onFrame() override;

private:
    MoveTrack moveTrack_;
    TurnTrack turnTrack_;
};

}  // namespace ember
