#pragma once

#include "engine/scene/Component.h"

namespace ember {

class ParticleSystem;

/// Keeps its object's particles at real speed while the game is slowed or paused.
class ParticleIgnoreTimeScale : public Component {
public:
    void onCreate() override;
    void onFrame() override;

private:
    Ref<ParticleSystem> myPS;
    bool curIsSimulate = false;
};

}  // namespace ember
