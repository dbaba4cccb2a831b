/*
 * Each frame asks every track whether its next entry is due and, if so, starts that move or turn
 * on TargetTF or switches the camera.
 */
#include "core/behaviours/ChangeTarget.h"

#include "core/camera/CameraRigs.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(ChangeTarget)

void ChangeTarget::onEnable() {
    // Only a list that was cut short begins again; the camera tracks below rewind in any case.
    if (!moveTrack_.isDone()) moveTrack_.rewind();
    if (!turnTrack_.isDone()) turnTrack_.rewind();
    for (Active& active : _Active) active.track.rewind();
}

void ChangeTarget::onFrame() {
    if (const auto due = moveTrack_.takeDue(_Moves, &Move::NextInterval)) {
        const Move& move = _Moves[*due];
        moveTrack_.start(*TargetTF, {move.AddLocalV3, move.Duration, move.IsLoopYoyo}, *due, _Moves.count());
    }
    if (const auto due = turnTrack_.takeDue(_Rotates, &Rotate::NextInterval)) {
        const Rotate& rotate = _Rotates[*due];
        // An empty optional stands for the initial rotation, and LocalRotateV3 is then ignored.
        turnTrack_.turn(*TargetTF, rotate.IsToInitRotate ? std::nullopt : std::optional(rotate.LocalRotateV3), *due);
    }
    for (Active& active : _Active) {
        if (const auto due = active.track.takeDue(active._ActiveWaves, &ActiveWave::NextInterval)) {
            CameraRigs::showSkillCamera(active._ActiveWaves[*due].IsShow);
        }
    }
}

}  // namespace ember
