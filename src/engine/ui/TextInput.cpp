/*
 * Edits a line of text while it has focus and shows it through the label, the placeholder and the
 * caret. Each frame first drops focus if a touch began elsewhere, then applies typing and erasing,
 * then refreshes what is shown, so the label shows that frame's edits. Text still being composed
 * is displayed but does not enter `text`.
 */
#include "engine/ui/TextInput.h"

#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace ember {

REGISTER_COMPONENT(TextInput)

namespace {

constexpr int blinkSteps = 30;
constexpr int stepsBeforeRepeat = 24;
constexpr int stepsPerRepeat = 3;

bool isPrintable(char32_t character) {
    return character >= U' ' && character != U'\x7F';
}

}  // namespace

void TextInput::onPointerClick(const Pointer&) {
    setFocus(true);
}

void TextInput::onFrame() {
    if (hasFocus_ && isTouchedElsewhere()) setFocus(false);
    if (hasFocus_) edit();
    showText();
}

void TextInput::setFocus(bool hasFocus) {
    // Does nothing unless the focus changes, so hiding an input without focus leaves the typing
    // position of another alone.
    if (std::exchange(hasFocus_, hasFocus) == hasFocus) return;
    Input::setTypingPosition(hasFocus ? std::optional(Ui::toPixels(rect().worldBox().min)) : std::nullopt);
}

bool TextInput::isTouchedElsewhere() const {
    return std::ranges::any_of(Input::touches(), [this](const Touch& touch) {
        return touch.phase == Touch::Phase::Began && !rect().worldBox().contains(Ui::toCanvas(touch.position));
    });
}

void TextInput::edit() {
    std::u32string characters = decodeUtf8(text);
    for (const char32_t typed : decodeUtf8(Input::typedText())) {
        // Counts decoded characters, not bytes. Those beyond `maxLength` are dropped, but a longer
        // text set by code is not cut.
        if (isPrintable(typed) && std::ssize(characters) < maxLength) characters += typed;
    }

    // While the input method composes, Backspace and Return are its own.
    const bool isComposing = !Input::composition().empty();
    eraseSteps_ = Input::isKeyHeld("Backspace") && !isComposing ? eraseSteps_ + 1 : 0;
    // A held key erases at step 1, then at 24, 27, 30 and so on.
    const bool erases = eraseSteps_ == 1 || (eraseSteps_ >= stepsBeforeRepeat && eraseSteps_ % stepsPerRepeat == 0);
    if (erases && !characters.empty()) characters.pop_back();
    text = encodeUtf8(characters);

    if (Input::wasKeyPressed("Return") && !isComposing) {
        // Focus is given up and `text` is stored before the handlers run; whatever they set in
        // `text` is shown in this same frame.
        setFocus(false);
        onSubmit.fire(text);
    }
}

void TextInput::showText() {
    label->text = hasFocus_ ? text + Input::composition() : text;
    if (placeholder) placeholder->setActive(label->text.empty() && !hasFocus_);
    if (!caret) return;
    // Shown for 30 frames, then hidden for 30.
    caret->setActive(hasFocus_ && Clock::frameCount() / blinkSteps % 2 == 0);
    // Measured after the label has its new text, so the caret stands behind the last character,
    // composed ones included.
    if (hasFocus_) Rect::of(caret).setAnchoredPosition(Vec2(label->measure().x, 0));
}

}  // namespace ember
