#pragma once

#include "core/ui/Panel.h"

namespace ember {

/// The age-rating notice.
class AgePanel : public Panel {
public:
    void OnClose() { hide(); }
    SCENE_HANDLERS(OnClose)

private:
    void onOpen() override;
};

}  // namespace ember
