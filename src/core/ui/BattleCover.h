#pragma once

#include "core/time/PauseHold.h"
#include "engine/scene/Ref.h"

namespace ember {

class Object;

/// In a run, the battle's time stands still while anything that takes touches stands in front of the HUD: a dialog, a
/// page, a popup, or a sheet that the store or an advert puts over the game. Whatever it is, it is a layer of the UI,
/// so this looks at the layers rather than at a list of screens. One count of the counted pause stands for all of
/// them: it is taken when the first comes and given back when the last goes, and the battle runs again unless another
/// pause is still in force.
class BattleCover {
public:
    /// The frontmost layer that stands over the HUD and takes touches; empty when none does, or the HUD is not up.
    /// The tutorial's overlay is the HUD's own while it lifts one of the HUD's controls: that lesson pauses by itself
    /// or asks for play.
    static Ref<Object> cover();
    static bool isCovered() { return static_cast<bool>(cover()); }

    /// Takes or gives back the count as the layers stand now. Called after every frame step, so that a layer that
    /// came in a step holds the battle from the next step on.
    void refresh();

private:
    PauseHold pause_;
};

}  // namespace ember
