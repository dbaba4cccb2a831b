#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// The HUD's wave counter.
class AttackModeProgress : public Component {
public:
    Ref<Object> levelUpRemindObj;
};

}  // namespace ember
