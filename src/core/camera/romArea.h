#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// A stretch of the level in which the side camera frames a fight.
class romArea : public Component {
public:
    Ref<Object> start, end;
    SCENE_FIELDS(start, end)
};

}  // namespace ember
