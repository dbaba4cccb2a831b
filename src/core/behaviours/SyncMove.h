#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Keeps the body that it is part of, or else its own object, level with the running hero.
class SyncMove : public Component {
public:
    void onCreate() override;
    void onAfterFrame() override;

private:
    Ref<Object> parentTF;
};

/// The same, except in the main chapters.
class FollowMove : public SyncMove {
public:
    void onAfterFrame() override;
};

}  // namespace ember
