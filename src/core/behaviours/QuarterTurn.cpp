#include "engine/scene/Registry.h"

namespace ember {

/// Turns a figure a little toward the side camera, whichever way along the lane its parent faces.
class QuarterTurn : public Component {
public:
    double degrees = 0;
    SCENE_FIELDS(degrees)

    void onAfterFrame() override { object().setLocalEuler({0, degrees * object().parent()->forward().z, 0}); }
};

REGISTER_COMPONENT(QuarterTurn)

}  // namespace ember
