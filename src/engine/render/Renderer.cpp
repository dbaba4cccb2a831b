/*
 * Lists renderers from enabling to disabling; an override of `onEnable` must call this one to be
 * listed.
 */
#include "engine/render/Renderer.h"

#include "engine/render/LiveList.h"

namespace ember {

const std::vector<const Renderer*>& Renderer::all() {
    return liveList<const Renderer>();
}

void Renderer::onEnable() {
    liveList<const Renderer>().push_back(this);
}

void Renderer::onDisable() {
    std::erase(liveList<const Renderer>(), this);
}

}  // namespace ember
