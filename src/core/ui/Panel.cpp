#include "core/ui/Panel.h"

#include "core/ui/UiMgr.h"

namespace ember {

void Panel::onDisable() {
    backKey_.reset();
    page_.reset();
    pause_.release();
    onClose();
}

void Panel::holdBackKey(Action close) {
    backKey_ = UiMgr::self->PanelAction.push(std::move(close));
}

void Panel::holdPage(LogUiPos page) {
    page_ = UiMgr::self->UiPos.push(page);
}

}  // namespace ember
