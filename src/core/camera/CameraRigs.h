#pragma once

#include "engine/scene/Component.h"

/// What callers ask of whichever camera rig the level has.
namespace ember::CameraRigs {

/// The side camera if there is one, else the follow rig, else nothing.
void shake();
/// On each rig that is shown.
void showSkillCamera(bool isShown);

}  // namespace ember::CameraRigs
