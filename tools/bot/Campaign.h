#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace ember {

class Session;
enum class Outcome;

/// How one chapter of the campaign went.
struct ChapterRow {
    int chapterI = 0;
    /// Runs started, the won one included.
    int tries = 0;
    /// Of the won run, on the game's clock.
    double seconds = 0;
    int stars = 0;
    /// The fighting power that the menus showed before the won run.
    int power = 0;
    /// Earned over all its tries, the boss's chest included.
    int coins = 0;
};

struct CampaignReport {
    /// Chapters won, in order from the first.
    int won = 0;
    std::vector<ChapterRow> rows;
    /// The most runs lost before any one chapter was won.
    int mostReplays = 0;
    /// Calls to the Android side that would have taken money or shown a video.
    int paidCalls = 0;
    /// Callbacks that failed.
    int errors = 0;
    /// Where the player stood when the campaign stopped short.
    std::string stuck;

    Json toJson() const;
};

/// A player who never pays: from the title screen of an empty save through the main chapters in order, by touches on
/// the real menus alone. It plays each chapter until it wins it, and between runs spends what it has earned on the
/// hero's level and weapon.
class Campaign {
public:
    explicit Campaign(Session& game) : game_(game) {}

    /// Gives up on a chapter after `mostTries` runs of it.
    CampaignReport run(int chapters, int mostTries = 8);

private:
    void openTheGame();
    /// From wherever the last run left the player to hero selection, with the hero of the campaign in front.
    void reachHeroSelection();
    /// On the hero's level and weapon. Wings and pets are sold only for money.
    void spend();
    /// Taps a control whose label shows its price, if the wallet holds that much; whether it was paid.
    bool buy(std::string_view control, const int& wallet);
    Outcome playChapter(int chapterI, ChapterRow& row);
    void enterChapter(int chapterI);
    void leaveTheResult();
    void closeOffers();

    /// Waits until a finger would reach it, then taps it; false if it never comes.
    bool tapSoon(std::string_view control, double limit = 10);
    void stop(const std::string& where);

    Session& game_;
    CampaignReport report_;
};

}  // namespace ember
