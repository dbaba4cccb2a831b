#include "core/ui/Panel.h"

#include "core/ui/UiMgr.h"
#include "engine/ui/Canvas.h"

namespace ember {

void Panel::onDisable() {
    backKey_.reset();
    page_.reset();
    pause_.release();
    onClose();
}

void Panel::holdBackKey(Action close) {
    // The key is for what the player sees in front, as a touch is, though a panel further back may open later.
    backKey_ = UiMgr::self->PanelAction.push(std::move(close), [this] {
        const Ref<Canvas> layer = object().getInParents<Canvas>();
        return layer ? layer->sortingOrder() : 0;
    });
}

void Panel::holdPage(LogUiPos page) {
    page_ = UiMgr::self->UiPos.push(page);
}

const Object& screenOf(const Object& object) {
    const Object* screen = &object;
    while (screen->parent() && screen->parent()->parent()) screen = screen->parent().get();
    return *screen;
}

}  // namespace ember
