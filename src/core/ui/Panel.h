#pragma once

#include "core/time/PauseHold.h"
#include "core/ui/HeldStack.h"
#include "core/ui/LogUiPos.h"
#include "engine/scene/Component.h"

namespace ember {

/// The base of a screen or dialog. What it takes with the `hold` operations it gives back when it is hidden.
class Panel : public Component {
public:
    void onEnable() final { onOpen(); }
    void onDisable() final;

protected:
    virtual void onOpen() {}
    /// Its entries and its pause have already been given back.
    virtual void onClose() {}

    // To hold one of these again replaces the earlier hold; an entry then moves to the top.

    /// The back key runs `close` while this is the frontmost panel that holds it: of those drawn on one canvas, the
    /// latest to hold it.
    void holdBackKey(Action close);
    void holdPage(LogUiPos page);
    void holdPause() { pause_.take(); }
    void releasePause() { pause_.release(); }

private:
    HeldStack<Action>::Entry backKey_;
    HeldStack<LogUiPos>::Entry page_;
    PauseHold pause_;
};

/// The screen that `object` stands in: the screens are the children of the UI's root, in the order in which they are
/// drawn.
const Object& screenOf(const Object& object);

}  // namespace ember
