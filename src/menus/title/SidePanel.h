#pragma once

#include "core/ui/Panel.h"

namespace ember {

/// The base of the title screen's small panels, which the back key closes.
class SidePanel : public Panel {
public:
    void closePanel() { hide(); }
    SCENE_HANDLERS(closePanel)

protected:
    void onOpen() override {
        holdBackKey([this] { closePanel(); });
    }
};

}  // namespace ember
