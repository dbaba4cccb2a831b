/*
 * Plays the game with random touches, keys, pauses and changes to the Android side, while a hook
 * checks the rules after each step. Each turn of the main loop acts, notes which calls the game
 * made, sends the answers that have fallen due, restarts a game that quit and then counts the
 * steps. Owed answers wait in a queue timed by that step count. At the end the monkey settles what
 * it owes and must find its way back to a clean title screen.
 */
#include "bot/Monkey.h"

#include <algorithm>
#include <array>

#include "battle/hero/Player.h"
#include "battle/hud/GamePanel.h"
#include "bot/Bot.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "desktop/android/AndroidStandIn.h"
#include "desktop/android/StandInSheet.h"
#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "services/payment/Payment.h"
#include "session/Session.h"

namespace ember {
namespace {

using enum StandInSettings::Outcome;

constexpr const char* titleScreen = "Start.StartPanel";
/// Keys that the game or the text inputs read, and a few that nothing does.
constexpr std::array keys{"Escape", "Escape", "Space", "J",  "K",    "L",      "A",         "D",   "W",
                          "S",      "Left",   "Right", "Up", "Down", "Return", "Backspace", "Tab", "F1"};
/// The way out of a run, foremost first.
constexpr std::array waysOut{"DeadPanel::close", "WinPanel::goBackCapter", "GamePanel::exitGame"};
/// An answer that is late comes within this many steps.
constexpr int latestAnswer = 10 * 60;
constexpr double longestWayBack = 300;  // seconds
constexpr double titleSettles = 1;      // seconds
/// Broken rules kept in a report, so that it stays readable.
constexpr std::size_t mostBroken = 20;

/// What closes a screen, going by the end of its path or its handler.
bool isClose(const ControlInfo& control) {
    // Endings are compared exactly, case included: "/Close" does not cover a path that ends in
    // "/CloseBtn", which is why both are listed.
    for (const std::string_view name : {"/Close", "/Back", "/close", "/back", "/CloseBtn", "/BackBtn"}) {
        if (control.path.ends_with(name)) return true;
    }
    for (const std::string_view name : {"::Close", "::SetClose", "::OnBack", "::closeTip"}) {
        if (control.handler.ends_with(name)) return true;
    }
    return false;
}

}  // namespace

Json MonkeyReport::toJson() const {
    Json json = Json::object({{"steps", steps},
                              {"actions", actions},
                              {"answers", answers},
                              {"restarts", restarts},
                              {"errors", errors},
                              {"recovered", isRecovered}});
    if (!stuck.empty()) json.set("stuck", stuck);
    Json rules = Json::array();
    for (const std::string& rule : broken) rules.push(rule);
    json.set("broken", std::move(rules));
    json.set("coveredSteps", coveredSteps);
    return json;
}

Monkey::Monkey(Session& game, std::uint64_t seed) : game_(game), random_(seed) {
    // The hook holds a pointer to this monkey, so the session must outlive it, and the destructor
    // has to take the hook away again.
    game_.afterEachStep = [this] { checkRules(); };
}

Monkey::~Monkey() {
    game_.afterEachStep = {};
}

MonkeyReport Monkey::run(int steps) {
    report_ = {};
    // Frames that the game ran before this call are not counted as the monkey's.
    lastFrame_ = Clock::frameCount();
    coverWatch_ = {};
    // An action is never cut short, so the run may end some hundreds of steps past the number
    // asked for.
    while (report_.steps < steps) {
        act();
        noteCalls();
        sendDueAnswers(false);
        restartIfQuit();
        countSteps();
    }
    // The hook stays in place during the way back, so rules broken there are reported too, and the
    // covered steps read below include it.
    report_.isRecovered = recover();
    report_.errors = game_.errors();
    report_.coveredSteps = coverWatch_.coveredSteps();
    return report_;
}

void Monkey::checkRules() {
    // Comes before the early return: the watch compares neighbouring steps and has to see each of
    // them, even while the game has no data or UI.
    if (const auto breach = coverWatch_.afterStep()) breakRule(*breach);
    const Ref<Data> data = Data::self;
    const Ref<UiMgr> ui = UiMgr::self;
    if (!data || !ui) return;
    // Its way out would leave the run with no victory.
    if (ui->gamePanel && data->isGameWin && ui->gamePanel->stopPanel->isShown()) {
        breakRule("a won run shows the pause sheet");
    }
    if (!Payment::self) return;
    checkLedger();
    checkPaymentWords();
    checkPaymentWaitIsSeen();
}

void Monkey::breakRule(std::string_view what) {
    // The step is the count as of the last countSteps(), which runs between actions, so a breach
    // in the middle of a long action bears the number from before it.
    if (report_.broken.size() < mostBroken) report_.broken.push_back(concat("step ", report_.steps, ": ", what));
}

void Monkey::act() {
    // Of 100 rolls, 40 only wait for 1 to 20 frames and do not count as actions; 35 tap, 15 press
    // keys, 4 pause, 3 change the Android side and 3 wait for 60 to 659 frames.
    const int roll = chance(100);
    if (roll < 40) return game_.frames(1 + chance(20));
    ++report_.actions;
    if (roll < 75) return tapSomewhere();
    if (roll < 90) return pressSomething();
    if (roll < 94) return pauseAndResume();
    if (roll < 97) return changeTheAndroidSide();
    game_.frames(60 + chance(600));
}

void Monkey::tapSomewhere() {
    const Vec2 screen{static_cast<double>(Screen::width()), static_cast<double>(Screen::height())};
    const auto anywhere = [&] { return Vec2{between(0, screen.x), between(0, screen.y)}; };
    const std::vector<ControlInfo> controls = game_.controls();
    // Mostly aims at a control within reach; one time in four, or when there is none, at any point
    // of the screen.
    const Vec2 point = controls.empty() || oneIn(4) ? anywhere() : controls[chance(toInt(controls.size()))].point;

    switch (chance(10)) {
        case 0: return game_.drag(point, anywhere());
        case 1: {
            // A thumb that stays down while another taps, as on the battle's controls.
            game_.fingerDown(point, 1);
            game_.frames(chance(30));
            if (!oneIn(3)) game_.tap(anywhere());
            return game_.fingerUp(point, 1);
        }
        case 2: {
            game_.fingerDown(point);
            game_.frames(1 + chance(120));
            return game_.fingerUp(point);
        }
        default: return game_.tap(point);
    }
}

void Monkey::pressSomething() {
    const std::string key = keys[chance(toInt(keys.size()))];
    if (oneIn(8)) return game_.type(oneIn(2) ? "EMBERWING" : "ä漢\x7f 1 ");
    // Seven times in eight a key is pressed rather than text typed; one in five of those presses
    // is held for 1 to 90 frames.
    if (!oneIn(5)) return game_.key(key);
    game_.key(key, true);
    game_.frames(1 + chance(90));
    game_.key(key, false);
}

void Monkey::pauseAndResume() {
    game_.setApplicationPaused(true);
    // A phone steps no game while it is away, but its answers may come in meanwhile.
    if (oneIn(2)) sendDueAnswers(oneIn(4));
    if (oneIn(3)) game_.frames(1 + chance(3));
    game_.setApplicationPaused(false);
}

void Monkey::changeTheAndroidSide() {
    StandInSettings& settings = game_.android().settings;
    // Entries that appear twice are drawn twice as often: no answer comes for two in five payment
    // settings and for half of the video settings.
    constexpr std::array payments{Success, Failure, Never, Never, Ask};
    constexpr std::array videos{Success, Failure, Never, Never};
    constexpr std::array networks{Reachability::None, Reachability::MobileData, Reachability::LocalNetwork};
    switch (chance(3)) {
        case 0: settings.payment = payments[chance(payments.size())]; break;
        case 1: settings.video = videos[chance(videos.size())]; break;
        default: settings.network = networks[chance(networks.size())];
    }
}

void Monkey::noteCalls() {
    const StandInSettings& settings = game_.android().settings;
    for (const AndroidStandIn::Call& call : game_.android().takeCalls()) {
        // The game itself names the object that hears about adverts. Until it has, oweAdvert() has
        // nobody to address and owes nothing.
        if (call.method == "setEventObjName" && !call.arguments.empty()) advertReceiver_ = call.arguments[0].asString();
        if (call.method == "doCharge") owePayment(settings.payment != Never);
        if (call.method == "ShowAd" && settings.video == Never && call.arguments.size() > 1) {
            if (const auto unit = Json::parse(call.arguments[1].asString())) oweAdvert(*unit);
        }
    }
}

void Monkey::owePayment(bool isAnsweredAlready) {
    // An answer that was given may still come again.
    if (isAnsweredAlready && !oneIn(6)) return;
    // Repeated entries weight the draw, and the odd ones, such as the empty text or "1 " with its
    // trailing space, test how the game reads a result.
    constexpr std::array results{"1", "1", "1", "2", "2", "", "0", "1 ", "success"};
    owe({.object = "Payment", .method = "handleResult", .text = results[chance(results.size())]});
}

void Monkey::oweAdvert(const Json& unit) {
    if (advertReceiver_.empty()) return;
    Json event = Json::object({{"revert", unit["revert"]}});
    const bool isWatched = !oneIn(3);
    if (!isWatched) {
        event.set("code", 1);
        event.set("msg", "not played");
    }
    owe({.object = advertReceiver_, .method = isWatched ? "onPlaySuccess" : "onPlayFail", .text = event.dump()});
    // The close is owed apart from the result, each with its own delay, so it can arrive first,
    // twice or not until everything is sent.
    owe({.object = advertReceiver_, .method = "onClose", .text = Json::object({{"revert", unit["revert"]}}).dump()});
}

void Monkey::owe(Answer answer) {
    const int now = report_.steps;
    // A third of the answers come within 10 steps, the rest within 600. For an answer owed at step
    // 1000 with a delay of 4, a repeat falls due between 1004 and 1603. The repeat is queued on
    // its own, so it may come even when the first is held back.
    const int late = oneIn(3) ? chance(10) : chance(latestAnswer);
    if (oneIn(6)) {
        Answer again = answer;
        again.dueStep = now + late + chance(latestAnswer);
        owed_.push_back(std::move(again));
    }
    // A missing answer comes only once the monkey is done.
    answer.dueStep = oneIn(7) ? INT_MAX : now + late;
    owed_.push_back(std::move(answer));
}

void Monkey::sendDueAnswers(bool isEverythingDue) {
    const auto isDue = [&](const Answer& answer) { return isEverythingDue || answer.dueStep <= report_.steps; };
    std::vector<Answer> due;
    for (const Answer& answer : owed_) {
        if (isDue(answer)) due.push_back(answer);
    }
    // Due answers leave the queue before the first is sent, so that each goes out once. They go in
    // the order they were queued, not by due step.
    std::erase_if(owed_, isDue);
    for (const Answer& answer : due) {
        Android::sendMessage(answer.object, answer.method, answer.text);
        ++report_.answers;
    }
}

void Monkey::countSteps() {
    const long frame = Clock::frameCount();
    // A frame count below the last one means that the game started over, and then all its frames
    // are new: from 500 to 530 adds 30, from 500 to 12 adds 12.
    report_.steps += toInt(frame >= lastFrame_ ? frame - lastFrame_ : frame);
    lastFrame_ = frame;
}

void Monkey::restartIfQuit() {
    if (!Platform::isQuitRequested()) return;
    // The old game's last frames are counted before the restart, and the new count is taken as the
    // starting point after it; otherwise steps would be lost or counted twice.
    countSteps();
    game_.restart();
    ++report_.restarts;
    lastFrame_ = Clock::frameCount();
    // What was owed to the game that ended is lost with it.
    owed_.clear();
    advertReceiver_.clear();
    // Has to follow the clearing, which would otherwise wipe out a receiver that the new game
    // named while it started.
    noteCalls();
}

bool Monkey::recover() {
    StandInSettings& settings = game_.android().settings;
    settings.payment = settings.video = Success;
    settings.network = Reachability::LocalNetwork;
    // Lets go of input still under way, so that it does not disturb the way back.
    Input::queueCancel();
    game_.frames();

    for (int stepsLeft = toInt(longestWayBack * Clock::stepsPerSecond); stepsLeft > 0;) {
        noteCalls();
        sendDueAnswers(true);
        restartIfQuit();
        if (isAtTitle()) {
            game_.seconds(titleSettles);
            // Asked again after a second, as something may still open over a title that has only
            // just appeared.
            if (isAtTitle()) return true;
        }
        const long before = Clock::frameCount();
        leaveSheetsAndRuns();
        // Each round costs at least one step, so the search ends even if no frame ran or a restart
        // set the frame count back.
        stepsLeft -= toInt(std::max(1L, Clock::frameCount() - before));
    }
    Json stuck = game_.state().toJson();
    Json reachable = Json::array();
    for (const ControlInfo& control : game_.controls()) reachable.push(control.path);
    stuck.set("controls", std::move(reachable));
    report_.stuck = stuck.dump();
    return false;
}

bool Monkey::isAtTitle() const {
    const GameState state = game_.state();
    const UiMgr& ui = *UiMgr::self;
    // The title's name alone is not enough: a pause still held, a changed time scale, an open
    // payment or a second entry in the UI's lists means that something was left behind.
    return state.screens.count() == 1 && state.screens[0] == titleScreen && state.pauses == 0 && state.timeScale == 1 &&
           !state.paying && !Object::findComponent<StandInSheet>() && ui.PanelAction.count() == 1 &&
           ui.UiPos.count() == 1;
}

void Monkey::leaveSheetsAndRuns() {
    if (Object::findComponent<StandInSheet>()) return game_.key("Escape");
    const std::vector<ControlInfo> controls = game_.controls();
    const auto tapFirst = [&](const auto& isWanted) {
        // Searched from the end of the list, so that of several matches the last listed one is
        // tapped.
        const auto found = std::ranges::find_if(controls.rbegin(), controls.rend(), isWanted);
        if (found == controls.rend()) return false;
        game_.tap(found->point);
        game_.seconds(0.5);
        return true;
    };
    for (const std::string_view wayOut : waysOut) {
        if (tapFirst([&](const ControlInfo& control) { return control.handler.ends_with(wayOut); })) return;
    }
    const GameState state = game_.state();
    if (Player::self && state.screens.count() == 1 && state.screens[0] == "GamePanel") {
        // Until the first two chapters are passed, the lessons lead back into them: the way out is through to the end.
        const auto isPause = [](const ControlInfo& control) {
            return control.handler.ends_with("GamePanel::stopGame");
        };
        // A pause that took hold ends this round, and the next one finds the way out on the pause
        // sheet. If the tap paused nothing, the bot plays on instead.
        if (Data::self->savePassChapterI >= 1 && tapFirst(isPause) && game_.state().pauses > 0) return;
        Bot bot;
        // Only one second's worth of steps at a time, so that recover() can send answers, notice a
        // quit and check for the title in between.
        for (int step = 0; step < Clock::stepsPerSecond; ++step) {
            bot.play();
            game_.frames();
        }
        return;
    }
    // A lesson takes no back key: it is followed, once what covers it has been closed by hand.
    if (state.teaching) {
        const auto isLesson = [](const ControlInfo& control) {
            return control.path.find("Tutorial/") != std::string::npos;
        };
        if (tapFirst(isLesson) || tapFirst(isClose)) return;
    }
    const auto screens = [this] { return std::pair(game_.state().screens, UiMgr::self->PanelAction.count()); };
    const auto before = screens();
    game_.key("Escape");
    game_.seconds(0.5);
    // If neither the shown screens nor the count of open panels changed, the back key did nothing
    // here, and a close button is tried instead.
    if (screens() == before) tapFirst(isClose);
}

}  // namespace ember
