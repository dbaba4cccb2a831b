#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace ember {

/// Something fired by one side at the other.
class Bullet : public Component {
public:
    enum class SelfType { Player, Enemy, Pet };

    SelfType selfType = SelfType::Player;
    SCENE_FIELDS(selfType)

    void onCreate() override { SetCheckTargetLayerMask(); }

protected:
    void SetCheckTargetLayerMask();

    LayerMask attackTargetLayer;
};

}  // namespace ember
