#pragma once

#include "core/ui/Panel.h"

namespace ember {

/// The wing screen.
class WingUpPanel : public Panel {
public:
    Ref<Object> vipPanel;
};

}  // namespace ember
