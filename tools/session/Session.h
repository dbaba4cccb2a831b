#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/launch/LaunchOptions.h"
#include "engine/render/FrameCost.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Component.h"
#include "engine/scene/Levels.h"
#include "session/GameState.h"

namespace ember {

class AndroidStandIn;
class Engine;
class Offscreen;

/// A control that a finger would reach.
struct ControlInfo {
    std::string path;
    std::string label;
    /// "Class::handler"; empty if scene data has bound none.
    std::string handler;
    Vec2 point;
};

enum class Outcome { Playing, Won, Dead };

/// The whole game with its real content, on a simulated clock, with no window and no sound. Points are pixels from the
/// top left corner, as in a screenshot. What cannot be done throws, saying why.
class Session {
public:
    Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    /// Read by each start. Without a save folder, the session keeps a temporary one.
    LaunchOptions options;
    /// Called after every step that the session takes, those of its commands included.
    std::function<void()> afterEachStep;

    /// Opens the first scene and takes one step.
    void start();
    /// Ends the game as closing its window does. The save stays.
    void quit();
    void restart();

    // Time.

    void frames(int count = 1);
    void seconds(double duration);
    /// Steps until the condition holds; false if it still does not after `limit` seconds.
    [[nodiscard]] bool waitFor(const std::function<bool()>& condition, double limit = 20);
    void setApplicationPaused(bool isPaused);

    // Input. Each takes the steps it needs.

    /// `name` is a control's path, the end of its path, its handler, its label or a part of its label, tried in that
    /// order; among equals the foremost wins. Nothing if no finger would reach one.
    std::optional<ControlInfo> findControl(std::string_view name) const;
    /// Steps until a finger would reach that control; false if none does after `limit` seconds.
    [[nodiscard]] bool waitForControl(std::string_view name, double limit = 20);
    void tap(std::string_view name);
    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to);
    void fingerDown(Vec2 point, int finger = 0);
    void fingerUp(Vec2 point, int finger = 0);
    /// Presses and releases the key of that SDL name.
    void key(const std::string& name);
    void key(const std::string& name, bool isDown);
    void type(const std::string& text);

    // Shortcuts past the screens.

    /// As a bound control would, on a shown component of the class if there is one.
    void invoke(std::string_view className, std::string_view handler, const Argument& argument = {});
    /// Queues a message from the Android side for the object that carries the class.
    void send(std::string_view className, const std::string& method, const std::string& text = {});
    // Each leaves the menus or the current run, and returns once the HUD is up.
    void chapter(int chapterI);
    void endless();
    void stages() { stagesFrom(0); }
    /// The chain from that stage on, as a restart there would.
    void stagesFrom(int stage);

    /// Lets the bot play, by touches alone, until the run's result shows or for at most that many steps.
    Outcome autoplay(int steps);
    /// The same until the condition holds; false if it still does not after `limit` seconds or at the run's end.
    [[nodiscard]] bool autoplayUntil(const std::function<bool()>& condition, double limit = 300);

    // Looking.

    GameState state() const;
    bool isShown(std::string_view className) const;
    std::vector<ControlInfo> controls() const;
    std::vector<std::string> texts() const;
    /// Whether a visible text contains `part`.
    bool sees(std::string_view part) const;
    /// What the purchase in flight has on screen where the player can read it: its band when that is up and no page
    /// drawn after it covers it. Empty if none.
    std::string seenPaymentWords() const;
    /// Shown or not.
    template <class T>
    Ref<T> find() const {
        return Object::findComponent<T>(Search::All);
    }
    /// The first of that class that is shown, else the first that is not; empty if there is none.
    Ref<Component> find(std::string_view className) const;
    /// What the preference store has committed.
    Json prefs() const;
    /// The console's lines since the last call.
    std::vector<std::string> takeLog();
    /// Callbacks that have failed, in earlier games of this session too.
    int errors() const;
    /// Draws the current step to a PNG.
    FrameCost shot(const std::string& file);

    Engine& engine() const;
    /// Of the latest start. Its settings may be changed while the game runs.
    AndroidStandIn& android() const;

private:
    void settleInput();
    void enterRun(const std::function<Running()>& startLoad);
    const std::string& saveFolder();

    std::string temporaryFolder_;
    int earlierErrors_ = 0;
    std::shared_ptr<AndroidStandIn> android_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Offscreen> offscreen_;
};

}  // namespace ember
