#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// The title screen's mail button.
class Mail : public Component {
public:
    void SetUnReadMailTip() {}
};

}  // namespace ember
