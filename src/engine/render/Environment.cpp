/*
 * Enabled environments line up in a live list whose last entry sets the atmosphere; with none
 * enabled, the studio's defaults apply.
 */
#include "engine/render/Environment.h"

#include "engine/render/LiveList.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(Environment)

const Atmosphere& Environment::current() {
    return liveList<Environment>().empty() ? studio() : *liveList<Environment>().back();
}

const Atmosphere& Environment::studio() {
    static const Atmosphere atmosphere;
    return atmosphere;
}

void Environment::onEnable() {
    liveList<Environment>().push_back(this);
}

void Environment::onDisable() {
    // The others keep their order, so disabling the newest brings back the one enabled before it.
    std::erase(liveList<Environment>(), this);
}

}  // namespace ember
