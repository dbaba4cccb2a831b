#pragma once

#include "core/ui/Panel.h"

namespace ember {

/// The age-rating notice.
class AgePanel : public Panel {
public:
    // NOLINTNEXTLINE(bugprone-virtual-near-miss): the name that scene data binds, not the panel's own close
    void OnClose() { hide(); }
    SCENE_HANDLERS(OnClose)

private:
    void onOpen() override;
};

}  // namespace ember
