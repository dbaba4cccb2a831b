#include "core/ui/UIDepthMgr.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Canvas.h"

namespace ember {

REGISTER_COMPONENT_AS(UIDepthMark, "QZ.UIDepth.UIDepthMark")
REGISTER_COMPONENT_AS(UIDepthMgr, "QZ.UIDepth.UIDepthMgr")

void UIDepthMgr::onStart() {
    int order = 0;
    for (const auto& mark : object().getAllInChildren<UIDepthMark>(Search::All)) {
        mark->get<Canvas>()->order = order;
        SetRendersDepth(mark->object(), mark->object());
        order += 2;
    }
}

void UIDepthMgr::SetRendersDepth(Ref<Object> canvasChildrenObj, Ref<Object> renderParentObj) {
    const int order = canvasChildrenObj->getInParents<Canvas>()->sortingOrder() + 1;
    for (const auto& renderer : renderParentObj->getAllInChildren<Renderer>(Search::All)) {
        renderer->sortingOrder = order;
    }
}

}  // namespace ember
