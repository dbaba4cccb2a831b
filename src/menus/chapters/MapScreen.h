#pragma once

#include "core/ui/Panel.h"

namespace ember {

/// What the screens of the main chapters and of the coin chapters share.
class MapScreen : public Panel {
protected:
    /// Leaves the player with nothing on that they have only been trying.
    static void arrive();
    void returnToHeroSelection();
    void onClose() override;
};

/// Both tutorials that lead a new player into a chapter wait for the map, and then for a tap on it.
void advanceMapTutorials();

}  // namespace ember
