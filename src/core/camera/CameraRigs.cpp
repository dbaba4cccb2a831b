/*
 * Reaches both rigs through their static self references and passes over one that is null or
 * hidden.
 */
#include "core/camera/CameraRigs.h"

#include "core/camera/CameraMgr.h"
#include "core/camera/CameraMove.h"

namespace ember::CameraRigs {
namespace {

template <class Rig>
bool isInUse(const Ref<Rig>& rig) {
    return rig && rig->isShown();
}

}  // namespace

void shake() {
    // Returning here keeps a single shake from jolting the follow rig too when both are shown.
    if (isInUse(CameraMove::self)) return CameraMove::self->shakeScreen();
    if (isInUse(CameraMgr::self)) CameraMgr::self->SetShake();
}

void showSkillCamera(bool isShown) {
    if (isInUse(CameraMove::self)) CameraMove::self->skillCameraOpen(isShown);
    if (isInUse(CameraMgr::self)) CameraMgr::self->SetShowSkillCamera(isShown);
}

}  // namespace ember::CameraRigs
