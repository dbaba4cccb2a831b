#include "session/Session.h"

#include <cstdlib>
#include <filesystem>

#include "desktop/android/AndroidStandIn.h"
#include "desktop/launch/Launch.h"
#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/platform/Android.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Screen.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "services/payment/Payment.h"
#include "services/payment/PaymentWaitView.h"

namespace ember {
namespace {

/// A page: a screen with a backdrop of its own, which hides every screen drawn before it.
bool isPage(const Object& screen) {
    // A child called "Backdrop" is what marks a page; while it is hidden, the screen counts as an
    // ordinary one.
    const Ref<Object> backdrop = screen.findChild("Backdrop");
    return backdrop && backdrop->isShown();
}

/// Some page that is up is drawn after the screen of `object`. Screens are the children of a root, in drawing order.
bool isUnderAPage(const Object& object) {
    // Climbs until the parent is a root, which is the level at which screens are siblings.
    const Object* screen = &object;
    while (screen->parent() && screen->parent()->parent()) screen = screen->parent().get();
    // `object` is a root itself, so it has no siblings to be covered by.
    if (!screen->parent()) return false;
    const std::vector<Object*>& screens = screen->parent()->children();
    // Goes from the last drawn back to the object's own screen and stops there, since what is
    // drawn earlier cannot cover it.
    for (auto later = screens.rbegin(); later != screens.rend() && *later != screen; ++later) {
        if ((*later)->isShown() && isPage(**later)) return true;
    }
    return false;
}

// Rounds up, so a duration shorter than a step still takes one, while 0 takes none.
int stepsIn(double seconds) {
    return toInt(std::ceil(seconds * Clock::stepsPerSecond));
}

}  // namespace

Session::Session() = default;

// The folder goes after the game that writes to it. The error code keeps a failed removal from
// throwing out of the destructor, and a folder named in the options is left alone.
Session::~Session() {
    quit();
    std::error_code ignored;
    if (!temporaryFolder_.empty()) std::filesystem::remove_all(temporaryFolder_, ignored);
}

void Session::start() {
    if (engine_) fail("the game is already running");
    android_ = std::make_shared<AndroidStandIn>(options.standIn(StandInSettings()));
    android_->keepsCalls = true;
    // The preset preferences are moved out, so a restart passes none unless they are filled in
    // again. The seed stays in the options and is used again at each start.
    engine_ = std::make_unique<Engine>(EngineOptions{
        .contentFolder = Launch::contentFolder(),
        .seed = options.seed,
        .saveFolder = saveFolder(),
        .presetPrefs = std::exchange(options.prefs, {}),
        .platform = options.platform,
        .android = android_,
    });
    Screen::setSize(options.width, options.height);
    Levels::open(Launch::firstLevel, options.overrides);
    frames();
}

// The engine is told first, while everything still exists. The offscreen target goes before the
// engine, and failures are added up last, so those during the teardown count too. A second call
// returns at once and adds nothing twice.
void Session::quit() {
    if (!engine_) return;
    engine_->announceQuit();
    offscreen_.reset();
    engine_.reset();
    earlierErrors_ += Console::failureCount();
}

void Session::restart() {
    quit();
    start();
}

void Session::frames(int count) {
    while (count-- > 0) {
        engine().step();
        // Runs within waits and gestures as well, since they all step through here.
        if (afterEachStep) afterEachStep();
    }
}

void Session::seconds(double duration) {
    frames(stepsIn(duration));
}

// Tests before it steps, so a condition that already holds costs no time. A limit worth 3 steps
// allows 4 tests, the last one after the third step.
bool Session::waitFor(const std::function<bool()>& condition, double limit) {
    for (int stepsLeft = stepsIn(limit); !condition(); --stepsLeft) {
        if (stepsLeft <= 0) return false;
        frames();
    }
    return true;
}

bool Session::waitForControl(std::string_view name, double limit) {
    return waitFor([&] { return findControl(name).has_value(); }, limit);
}

void Session::setApplicationPaused(bool isPaused) {
    engine().setApplicationPaused(isPaused);
}

void Session::invoke(std::string_view className, std::string_view handler, const Argument& argument) {
    const Ref<Component> target = find(className);
    if (!target) fail(concat("no object carries ", className));
    const Operation* operation = target->type().findHandler(handler);
    if (!operation) fail(concat(className, " lists no handler ", handler));
    // A missing class, object or handler throws, but a failure inside the handler is left to
    // guarded, whose result is not used.
    guarded(concat(className, "::", handler), [&] { operation->call(*target, argument); });
}

void Session::send(std::string_view className, const std::string& method, const std::string& text) {
    const Ref<Component> target = find(className);
    if (!target) fail(concat("no object carries ", className));
    // The message is addressed by the object's name; the class only serves to find that object.
    Android::sendMessage(target->object().name, method, text);
}

GameState Session::state() const {
    GameState state = GameState::read();
    state.errors = errors();
    return state;
}

// One look is enough: find prefers shown components, so a hidden result means that none is shown.
bool Session::isShown(std::string_view className) const {
    const Ref<Component> found = find(className);
    return found && found->isShown();
}

Ref<Component> Session::find(std::string_view className) const {
    const ComponentClass* type = findComponentClass(className);
    if (!type) fail(concat("there is no class ", className));
    // Two passes over all roots, so a shown component in a late root wins over a hidden one in an
    // early root.
    for (const Search search : {Search::Shown, Search::All}) {
        for (const Object* root : Object::roots()) {
            for (const auto& component : root->getAllInChildren<Component>(search)) {
                // Compares the class itself, so a component of a derived class does not match.
                if (&component->type() == type) return component;
            }
        }
    }
    return nullptr;
}

Json Session::prefs() const {
    return Prefs::committed();
}

std::vector<std::string> Session::takeLog() {
    return Console::takeLines();
}

int Session::errors() const {
    // After quit the console's count is already part of earlierErrors_, so it is added only while
    // an engine runs.
    return earlierErrors_ + (engine_ ? Console::failureCount() : 0);
}

FrameCost Session::shot(const std::string& file) {
    // Made at the first shot and kept for later ones, until quit drops it.
    if (!offscreen_) offscreen_ = std::make_unique<Offscreen>();
    return offscreen_->screenshot(file);
}

Engine& Session::engine() const {
    if (!engine_) fail("the game has not been started");
    return *engine_;
}

AndroidStandIn& Session::android() const {
    if (!android_) fail("the game has not been started");
    return *android_;
}

const std::string& Session::saveFolder() {
    if (!options.saveFolder.empty()) return options.saveFolder;
    if (temporaryFolder_.empty()) {
        std::string pattern = std::filesystem::temp_directory_path() / "emberwing-XXXXXX";
        // mkdtemp writes the real name over the six X's in place, so `pattern` holds the folder's
        // path afterwards.
        if (!mkdtemp(pattern.data())) fail("cannot make a folder like " + pattern);
        temporaryFolder_ = pattern;
    }
    return temporaryFolder_;
}

std::string Session::seenPaymentWords() const {
    const Ref<PaymentWaitView> view = Payment::self ? Payment::self->shownView() : nullptr;
    // The line must be there, while the title is optional and goes in front of it when present.
    if (!view || !view->isShown() || !view->line || isUnderAPage(view->object())) return {};
    return view->title ? concat(view->title->plainText(), " ", view->line->plainText()) : view->line->plainText();
}

}  // namespace ember
