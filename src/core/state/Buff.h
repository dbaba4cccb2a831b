#pragma once

#include "engine/scene/FieldList.h"

namespace ember {

/// A stat bonus of a pet or a wing stage, which grows with its level.
struct Buff {
    enum class Type { MaxHp, Attack, Critical, Defense };

    Type type = Type::MaxHp;
    float numBase = 0;
    float numAddWithLevel = 0;
    SCENE_FIELDS(type, numBase, numAddWithLevel)

    float at(int level) const { return numBase + numAddWithLevel * static_cast<float>(level); }
};

}  // namespace ember
