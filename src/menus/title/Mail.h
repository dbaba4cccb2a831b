#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Button;

/// The way to the game center's mail, with a dot while any is unread.
class Mail : public Component {
public:
    Ref<Button> mailBtn;
    Ref<Object> tipObj;
    SCENE_FIELDS(mailBtn, tipObj)

    void SetMail();
    void SetUnReadMailTip();
    SCENE_HANDLERS(SetMail, SetUnReadMailTip)

    void onCreate() override;
    void onEnable() override { SetUnReadMailTip(); }
};

/// The way to the game center's activity page.
class Activity : public Component {
public:
    Ref<Button> activityBtn;
    SCENE_FIELDS(activityBtn)

    void SetActivity();
    SCENE_HANDLERS(SetActivity)

    void onCreate() override;
};

}  // namespace ember
