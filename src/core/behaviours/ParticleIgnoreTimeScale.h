#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Keeps its object's particles playing while the game is paused.
class ParticleIgnoreTimeScale : public Component {};

}  // namespace ember
