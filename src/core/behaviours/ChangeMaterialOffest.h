#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Scrolls the texture of its object's renderer.
class ChangeMaterialOffest : public Component {
public:
    bool isIgnoreTimeScale = false;
};

}  // namespace ember
