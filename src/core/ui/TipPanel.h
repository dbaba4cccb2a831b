#pragma once

#include <string>

#include "core/ui/Panel.h"

namespace ember {

class Text;

/// The one-line notice.
class TipPanel : public Panel {
public:
    Ref<Text> tipText;
    SCENE_FIELDS(tipText)

    void SetTip(std::string tipStr);
    void closeTip() { hide(); }
    SCENE_HANDLERS(closeTip)

private:
    void onOpen() override;
};

}  // namespace ember
