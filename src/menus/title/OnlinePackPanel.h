#pragma once

#include "core/ui/Panel.h"

namespace ember {

class Button;

/// Offers coins, once, to a player who starts offline and agrees to switch mobile data on.
class OnlinePackPanel : public Panel {
public:
    Ref<Button> openMobileNetBtn, closeBtn;
    SCENE_FIELDS(openMobileNetBtn, closeBtn)

    void SetOpenMobileNet();
    void SetClose();
    SCENE_HANDLERS(SetOpenMobileNet, SetClose)

    void onCreate() override;

private:
    void onOpen() override;
};

}  // namespace ember
