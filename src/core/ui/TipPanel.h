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
    /// Counts the tips shown, so that whoever showed one can tell whether it still stands.
    int tipCount() const { return tipCount_; }
    SCENE_HANDLERS(closeTip)

private:
    void onOpen() override;

    int tipCount_ = 0;
};

}  // namespace ember
