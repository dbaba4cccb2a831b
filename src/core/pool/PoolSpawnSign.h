#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Marks a pooled copy: it remembers its home, and gives the copy its first size back whenever it is hidden.
class PoolSpawnSign : public Component {
public:
    Ref<Object> spawnParentTF;
    Vec3 localScale = Vec3::one;

    void onDisable() override { object().setLocalScale(localScale); }
};

}  // namespace ember
