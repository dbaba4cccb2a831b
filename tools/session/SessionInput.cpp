/*
 * Holds the part of Session that acts as a finger and keyboard and reads what is on screen.
 * Gestures are queued in the engine's input and then stepped through by settleInput, so the game
 * has handled them when a call returns. Named taps go through findControl, which searches the
 * controls reachable at that moment, and end as taps on a point. Points are flipped on the way in
 * and out, as the engine counts y from the bottom.
 */
#include <algorithm>

#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Control.h"
#include "engine/ui/Ui.h"
#include "session/Session.h"

namespace ember {
namespace {

// A drag takes at least 14 steps: one for the press, these, and one for the release.
constexpr int stepsOfADrag = 12;

/// Between pixels from the top and pixels from the bottom, either way.
Vec2 flipped(Vec2 point) {
    // Its own inverse: at a height of 540, y = 500 becomes 40, and 40 becomes 500 again.
    return {point.x, Screen::height() - point.y};
}

using Match = bool (*)(const ControlInfo& control, const std::string& name);
// The order of the entries is the ranking. The slash in the second keeps "Play" from matching a
// path that ends in "/Replay", and the colons do the same for handlers.
constexpr Match matchesByRank[] = {
    [](const ControlInfo& control, const std::string& name) { return control.path == name; },
    [](const ControlInfo& control, const std::string& name) { return control.path.ends_with("/" + name); },
    [](const ControlInfo& control, const std::string& name) {
        return control.handler == name || control.handler.ends_with("::" + name);
    },
    [](const ControlInfo& control, const std::string& name) { return control.label == name; },
    [](const ControlInfo& control, const std::string& name) { return control.label.find(name) != name.npos; },
};

}  // namespace

std::vector<ControlInfo> Session::controls() const {
    std::vector<ControlInfo> found;
    for (const auto& [control, point, label] : Ui::reachableControls()) {
        found.push_back({control->object().path(), label, control->handlerName(), flipped(Ui::toPixels(point))});
    }
    return found;
}

std::vector<std::string> Session::texts() const {
    return Ui::visibleTexts();
}

bool Session::sees(std::string_view part) const {
    return std::ranges::any_of(texts(), [part](const std::string& text) { return text.find(part) != text.npos; });
}

std::optional<ControlInfo> Session::findControl(std::string_view name) const {
    // An empty name would be found in any label by the last rule.
    if (name.empty()) return std::nullopt;
    const std::vector<ControlInfo> backToFront = controls();
    // Rank is the outer loop, so an exact path at the very back wins over a partial label in
    // front. Within a rank, the reversed walk meets the foremost control first.
    for (const Match matches : matchesByRank) {
        for (auto control = backToFront.rbegin(); control != backToFront.rend(); ++control) {
            if (matches(*control, std::string(name))) return *control;
        }
    }
    return std::nullopt;
}

void Session::tap(std::string_view name) {
    // Taps at once, with no waiting; a control that is still to appear needs waitForControl first.
    if (const auto control = findControl(name)) return tap(control->point);
    std::string others;
    for (const ControlInfo& control : controls()) others += " " + control.path;
    fail(concat("no finger would reach ", name, "; within reach:", others.empty() ? " nothing" : others));
}

// Each half settles by itself, so the game sees at least one step with the finger down.
void Session::tap(Vec2 point) {
    fingerDown(point);
    fingerUp(point);
}

void Session::drag(Vec2 from, Vec2 to) {
    fingerDown(from);
    for (int step = 1; step <= stepsOfADrag; ++step) {
        // The 1.0 keeps the division from being done in integers. From x = 0 to 120 the moves land
        // on 10, 20 and so on, the last exactly on 120, where the finger then lifts.
        Input::queueFingerMove(0, flipped(lerp(from, to, 1.0 * step / stepsOfADrag)));
        settleInput();
    }
    fingerUp(to);
}

void Session::fingerDown(Vec2 point, int finger) {
    Input::queueFingerDown(finger, flipped(point));
    settleInput();
}

void Session::fingerUp(Vec2 point, int finger) {
    Input::queueFingerUp(finger, flipped(point));
    settleInput();
}

void Session::key(const std::string& name) {
    key(name, true);
    key(name, false);
}

// Leaves the key held when `isDown` is true, so a matching call has to release it.
void Session::key(const std::string& name, bool isDown) {
    Input::queueKey(name, isDown);
    settleInput();
}

void Session::type(const std::string& text) {
    Input::queueText(text);
    settleInput();
}

void Session::settleInput() {
    // Steps once before asking, so a gesture costs at least one step, then goes on until the
    // queued input is used up.
    do {
        frames();
    } while (!Input::isIdle());
}

}  // namespace ember
