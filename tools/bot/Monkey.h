#pragma once

#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bot/CoverWatch.h"
#include "engine/base/Json.h"

namespace ember {

class Payment;
class Session;

/// What a monkey did, and whether the game came back from it.
struct MonkeyReport {
    int steps = 0;
    /// Touches, keys, pauses and changes of the Android side's mood.
    int actions = 0;
    /// Answers that the monkey sent in place of the Android side, late, failed or twice.
    int answers = 0;
    /// Times that the player left the game and started it again.
    int restarts = 0;
    /// Callbacks that failed.
    int errors = 0;
    /// Each time that the game broke a rule that the monkey checks at every step, with the step.
    std::vector<std::string> breaches;
    bool isRecovered = false;
    /// Where the game stood when it did not come back.
    std::string stuck;
    /// Each time that a step broke a rule that must hold whatever was done, with the step: the first few of them.
    std::vector<std::string> broken;
    /// Steps that ended with something that takes touches over the HUD.
    int coveredSteps = 0;

    Json toJson() const;
};

/// Does whatever a careless player and a flaky phone could: random touches, drags and keys, pauses, and answers from
/// the Android side that come late, fail, come twice or not at all. Then, with every answer that it held back given, it
/// goes back to the title screen by the back key and by touches alone, as a player would.
class Monkey {
public:
    Monkey(Session& game, std::uint64_t seed);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    /// `steps` of the game's steps, and then the way back.
    MonkeyReport run(int steps);

private:
    /// A message that the Android side owes the game.
    struct Answer {
        int dueStep = INT_MAX;
        std::string object, method, text;
    };

    void act();
    void tapSomewhere();
    void pressSomething();
    void pauseAndResume();
    void changeTheAndroidSide();
    /// Turns each call that the Android side has left unanswered into answers that the monkey owes.
    void noteCalls();
    void owePayment(bool isAnsweredAlready);
    void oweAdvert(const Json& unit);
    void owe(Answer answer);
    void sendDueAnswers(bool isEverythingDue);

    /// What must hold after every step, whatever was done before it: the battle does not run under what takes touches
    /// (`CoverWatch`), a won run shows no pause sheet, and the rules of purchases below.
    void checkRules();
    void breakRule(std::string_view what);

    bool recover();
    bool isAtTitle() const;
    void leaveSheetsAndRuns();
    /// The steps taken since the run began, across restarts.
    void countSteps();
    void restartIfQuit();

    /// Each success that the store answered brought its goods or a kept revive, and nothing was counted or kept
    /// without one; a fallen hero does not stand up on the victory screen.
    void checkLedger();
    /// A request says from its first step that it waits, says so once its wait has passed its bound, and leaves no
    /// word of waiting behind once answered.
    void checkPaymentWords();
    /// At every step of a wait within its bound, the view that says so is up, says it, and no page covers it.
    void checkPaymentWaitIsSeen();
    /// What the last step showed of purchases; a new game starts it afresh.
    struct Purchases {
        const Payment* bridge = nullptr;  // of the game that it was seen in
        int successes = 0, delivered = 0, keptRevives = 0;
        int payNum = 0, kept = 0;
        int requestId = 0;
        bool isWithinPatience = false;
        bool isHeroDead = false;
    };

    int chance(int outOf) { return std::uniform_int_distribution(0, outOf - 1)(random_); }
    bool oneIn(int outOf) { return chance(outOf) == 0; }
    double between(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }

    Session& game_;
    CoverWatch coverWatch_;
    std::mt19937_64 random_;
    std::vector<Answer> owed_;
    std::string advertReceiver_;
    MonkeyReport report_;
    long lastFrame_ = 0;
    Purchases seen_;
};

}  // namespace ember
