#include "engine/render/ParticleSystem.h"
#include "engine/scene/Registry.h"

namespace ember {

/// Makes the particles below it grow and shrink with its object; for systems that do not scale by themselves.
class ParticleAutoScaler : public Component {
public:
    void onCreate() override { lastLossyScale = object().scale(); }
    void onFrame() override {
        const Vec3 scale = object().scale();
        // Nothing multiplied by 0 could be restored afterwards.
        if (nearlyEqual(scale, lastLossyScale) || scale.x == 0) return;
        const double before = std::exchange(lastLossyScale, scale).x;
        const double growth = before == 0 ? 1 : scale.x / before;
        for (const auto& particles : object().getAllInChildren<ParticleSystem>(Search::All)) {
            particles->startSpeed *= growth;
            particles->startSize *= growth;
            particles->gravityModifier *= growth;
        }
    }

private:
    Vec3 lastLossyScale;
};

REGISTER_COMPONENT(ParticleAutoScaler)

}  // namespace ember
