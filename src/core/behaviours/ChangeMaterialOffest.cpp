/*
 * Adds speed times elapsed seconds to the offset each frame and hands the wrapped sum to the
 * renderer.
 */
#include "core/behaviours/ChangeMaterialOffest.h"

#include "engine/base/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(ChangeMaterialOffest)

void ChangeMaterialOffest::onCreate() {
    thisRenderer = get<Renderer>();
}

void ChangeMaterialOffest::onFrame() {
    const double elapsed = isIgnoreTimeScale ? Clock::unscaledDeltaTime() : Clock::deltaTime();
    // 1.02 becomes 0.02 and -1.02 becomes -0.02; at most one whole is taken off, so a frame's step
    // has to stay within 1.
    const auto wrapped = [](double offset) { return offset > 1 ? offset - 1 : offset < -1 ? offset + 1 : offset; };
    V2 = {wrapped(V2.x + x * elapsed), wrapped(V2.y + y * elapsed)};
    thisRenderer->textureOffset = V2;
}

}  // namespace ember
