#pragma once

#include "engine/ui/Button.h"

namespace ember {

/// A button that is on or off.
class Toggle final : public Button {
public:
    /// Code changes it through `setOn`.
    bool isOn = false;
    /// Shown only while it is on, and only while it is off.
    Ref<Object> onLook, offLook;
    /// An object around it. Of the toggles that name it, one is on: a click switches the others off, and never itself.
    Ref<Object> group;
    /// Gets the new state.
    Event onValueChanged;
    SCENE_FIELDS_AFTER(Button, isOn, onLook, offLook, group, onValueChanged)

    /// Fires `onValueChanged` if that changes it.
    void setOn(bool value);

    std::string handlerName() const override;
    void onEnable() override { showState(); }
    void onPointerClick(const Pointer& pointer) override;

private:
    void showState();
};

}  // namespace ember
