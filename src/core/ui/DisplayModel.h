#pragma once

#include "engine/scene/Object.h"

namespace ember {

/// How a hero's display model is dressed; -1 leaves a piece off.
struct HeroLook {
    static constexpr int bestWeapon = 4;

    int hero = 0;
    int weapon = -1;
    int wing = -1;
};

// Each makes a display model under `anchor`, sorted into the anchor's canvas, and destroys the one it `replaces`.

Ref<Object> showHeroModel(const Ref<Object>& anchor, HeroLook look, const Ref<Object>& replaces = nullptr);
/// A pet index below 0 shows the last pet.
Ref<Object> showPetModel(const Ref<Object>& anchor, int petI, const Ref<Object>& replaces = nullptr);

/// Turns a model about its upright axis as a finger drags across it.
class ModelTurner {
public:
    void begin();
    /// At once, by a fraction of a degree for each pixel.
    void dragSlowly(const Ref<Object>& model);
    /// In a short tween, by a degree for each pixel.
    void dragSmoothly(const Ref<Object>& model);

private:
    Vec3 turned(const Object& model, double degreesPerPixel);

    double lastPointerX_ = 0;
};

}  // namespace ember
