#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// The stage templates that the pure-attack chain cycles through.
class PureAttackSceneData : public Component {
public:
    struct PureAttackScene {
        Template prefab;
        SCENE_FIELDS(prefab)
    };

    Table<PureAttackScene> scenes;
    SCENE_FIELDS(scenes)
};

}  // namespace ember
