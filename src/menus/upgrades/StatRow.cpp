/*
 * Compares the two texts and switches next and arrow together; next's own active state remembers
 * the previous result.
 */
#include "menus/upgrades/StatRow.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"

namespace ember {

REGISTER_COMPONENT(StatRow)

void StatRow::follow() {
    const bool changes = now->text != next->text;
    if (next->object().isActive() == changes) return;
    next->object().setActive(changes);
    arrow->setActive(changes);
}

}  // namespace ember
