#pragma once

#include "engine/base/PerGame.h"
#include "engine/scene/Component.h"

namespace ember {

/// The server's settings for the revive gift box.
class DeadGiftBoxDataManager : public Component {
public:
    static inline Static<int> showTimes{0};

    Ref<Object> deadGiftBoxUI;

    static Ref<DeadGiftBoxDataManager> Instances() { return Object::findComponent<DeadGiftBoxDataManager>(); }
};

}  // namespace ember
