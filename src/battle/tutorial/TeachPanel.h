#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// The tutorial's overlay.
class TeachPanel : public Component {
public:
    bool isTeaching = false;

    void stepAside() {}
    void stepBack() {}
};

}  // namespace ember
