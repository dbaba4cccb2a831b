#pragma once

#include "engine/ui/Control.h"

namespace ember {

class Text;

/// One line that the player types, composes or pastes. It has the keyboard from a click on it until Return, a touch
/// elsewhere or its hiding; meanwhile keys press no controls.
class TextInput final : public Control {
public:
    std::string text;
    /// In characters.
    int maxLength = 32;
    /// A left-aligned text that shows it.
    Ref<Text> label;
    /// Shown while it is empty.
    Ref<Object> placeholder;
    /// A child of the label, anchored at its left edge.
    Ref<Object> caret;
    /// Gets the text when Return is pressed.
    Event onSubmit;
    SCENE_FIELDS_AFTER(Control, text, maxLength, label, placeholder, caret, onSubmit)

    void onPointerClick(const Pointer&) override;
    void onFrame() override;
    void onDisable() override { setFocus(false); }

private:
    void setFocus(bool hasFocus);
    bool isTouchedElsewhere() const;
    void edit();
    void showText();

    bool hasFocus_ = false;
    int eraseSteps_ = 0;
};

}  // namespace ember
