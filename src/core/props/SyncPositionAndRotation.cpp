#include "engine/scene/Registry.h"

namespace ember {

/// Stands where another object stands, without being its child.
class SyncPositionAndRotation : public Component {
public:
    Ref<Object> targetTF;
    SCENE_FIELDS(targetTF)

    void onEnable() override { onAfterFrame(); }
    void onAfterFrame() override {
        if (!targetTF) return;
        object().setPosition(targetTF->position());
        object().setRotation(targetTF->rotation());
    }
};

REGISTER_COMPONENT(SyncPositionAndRotation)

}  // namespace ember
