/*
 * Keeps an on or off state, shows the look that matches it and switches off the others in its
 * group when it goes on.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(Toggle)

void Toggle::setOn(bool value) {
    if (isOn == value) return;
    isOn = value;
    showState();
    if (isOn && group) {
        for (const Ref<Toggle>& other : group->getAllInChildren<Toggle>(Search::All)) {
            // Switching another off does not enter this branch again, and its handlers run before
            // this toggle's own.
            if (other != this && other->group == group) other->setOn(false);
        }
    }
    onValueChanged.fire(value);
}

std::string Toggle::handlerName() const {
    return onValueChanged.bindings().empty() ? Button::handlerName() : onValueChanged.bindings().front().name();
}

void Toggle::onPointerClick(const Pointer& pointer) {
    // In a group a click never switches off, so the chosen toggle stays on.
    setOn(group || !isOn);
    Button::onPointerClick(pointer);
}

void Toggle::showState() {
    if (onLook) onLook->setActive(isOn);
    if (offLook) offLook->setActive(!isOn);
}

}  // namespace ember
