#pragma once

#include "core/ui/Panel.h"

namespace ember {

class Mail;

/// The title screen.
class StartPanel : public Panel {
public:
    Ref<Object> CdKeyPanel;
    Ref<Mail> mail;

    void SetHide360Btn() {}
};

}  // namespace ember
