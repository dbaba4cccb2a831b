#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace ember {

/// Shows a control's key on it, and only while a press of that key would act on the control: not while a dialog covers
/// it, it is off, or the keyboard is typing.
class KeyBadge final : public Widget {
public:
    /// By its SDL name.
    std::string key;
    SCENE_FIELDS(key)

    void restyle(Appearance& appearance) const override;

    /// Decides, for every badge that is shown, whether its key reaches its control as the screens now stand.
    static void showWhereKeysReach();

private:
    bool isLit_ = false;
};

}  // namespace ember
