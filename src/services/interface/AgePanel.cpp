#include "services/interface/AgePanel.h"

#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(AgePanel)

void AgePanel::onOpen() {
    // Or the key would reach the title screen beneath, and leave the game.
    holdBackKey([this] { OnClose(); });
}

}  // namespace ember
