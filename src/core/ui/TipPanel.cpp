/*
 * Shows one notice at a time; a new tip replaces the text and raises the count even if the panel
 * is already open.
 */
#include "core/ui/TipPanel.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"

namespace ember {

REGISTER_COMPONENT(TipPanel)

void TipPanel::SetTip(std::string tipStr) {
    tipText->text = std::move(tipStr);
    ++tipCount_;
    show();
}

void TipPanel::onOpen() {
    holdBackKey([this] { closeTip(); });
}

}  // namespace ember
