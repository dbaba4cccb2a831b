/*
 * Finds controls by handler or name among those that a finger can reach, and queues touches on
 * them for the input system. The list of controls is fetched at the first search and reused until
 * `lookAgain`, so call that when the screen may have changed.
 */
#include "bot/Thumbs.h"

#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/ui/Control.h"

namespace ember {
namespace {

constexpr int restingFinger = 0, tappingFinger = 1;

// The leading `::` makes the whole name match: `Jump` does not find a handler that ends in
// `::OnJump`.
Thumbs::Choice boundTo(std::string_view handler) {
    return [ending = concat("::", handler)](const Control& control) { return control.handlerName().ends_with(ending); };
}

}  // namespace

std::optional<Ui::Reach> Thumbs::find(const Choice& isWanted) {
    if (!controls_) controls_ = Ui::reachableControls();
    for (auto reach = controls_->rbegin(); reach != controls_->rend(); ++reach) {
        if (isWanted(*reach->control)) return *reach;
    }
    return std::nullopt;
}

bool Thumbs::reaches(std::string_view handler) {
    return find(boundTo(handler)).has_value();
}

bool Thumbs::tap(std::string_view handler) {
    return tap(boundTo(handler));
}

bool Thumbs::tap(const Choice& isWanted) {
    const auto reach = find(isWanted);
    if (!reach) return false;
    // Without multi-touch the resting thumb is lifted first, and stays up until `rest` is called
    // again.
    if (!Input::isMultiTouch()) rest({});
    Input::queueFingerDown(tappingFinger, Ui::toPixels(reach->point));
    Input::queueFingerUp(tappingFinger, Ui::toPixels(reach->point));
    return true;
}

void Thumbs::rest(std::string_view name) {
    const auto isNamed = [name](const Control& control) { return control.object().name == name; };
    if (resting_) {
        const Ref<Control> control = resting_->control;
        // Still pressed, so nothing is queued. If the control has gone or lost its press, the
        // finger is lifted and put down anew.
        if (control && control->isPressed() && isNamed(*control)) return;
        Input::queueFingerUp(restingFinger, Ui::toPixels(resting_->point));
    }
    resting_ = name.empty() ? std::nullopt : find(isNamed);
    if (resting_) Input::queueFingerDown(restingFinger, Ui::toPixels(resting_->point));
}

}  // namespace ember
