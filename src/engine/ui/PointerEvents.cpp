/*
 * Registers the component and names it by its first bound handler, trying click before down, up
 * and drag.
 */
#include "engine/ui/PointerEvents.h"

#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(PointerEvents)

std::string PointerEvents::handlerName() const {
    for (const Event* event : {&onClick, &onDown, &onUp, &onDrag}) {
        if (!event->bindings().empty()) return event->bindings().front().name();
    }
    return {};
}

}  // namespace ember
