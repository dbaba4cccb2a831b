#include "bot/Campaign.h"

#include <algorithm>
#include <cctype>

#include "battle/hero/Player.h"
#include "battle/hud/GamePanel.h"
#include "core/run/ChapterMgr.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "desktop/android/AndroidStandIn.h"
#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "menus/chapters/CapterPanel.h"
#include "menus/heroes/SelectRolePanel.h"
#include "menus/title/StartPanel.h"
#include "menus/upgrades/BtnCtl.h"
#include "menus/upgrades/Upgrades.h"
#include "session/Session.h"

namespace ember {
namespace {

constexpr int theHero = 0;
constexpr double longestRun = 6 * 60;  // seconds
constexpr double longestTrip = 30;     // from a result to the menus, loading included
constexpr int mostTapsOnOneScreen = 60;
/// What a question whether to buy says to go on without.
constexpr std::string_view goOnWithoutBuying = "继续游戏";

/// The first whole number in a label, such as the price in "升级 100 回车"; 0 if it has none.
int priceIn(std::string_view label) {
    const auto digit = std::ranges::find_if(label, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    int price = 0;
    for (auto c = digit; c != label.end() && std::isdigit(static_cast<unsigned char>(*c)); ++c) {
        price = price * 10 + (*c - '0');
    }
    return price;
}

/// The calls to the Android side that charge money or show an advert.
bool isPaid(const std::string& method) {
    return method == "doCharge" || method == "ShowAd";
}

}  // namespace

Json CampaignReport::toJson() const {
    Json list = Json::array();
    for (const ChapterRow& row : rows) {
        list.push(Json::object({{"chapter", row.chapterI},
                                {"tries", row.tries},
                                {"seconds", std::round(row.seconds * 10) / 10},
                                {"stars", row.stars},
                                {"power", row.power},
                                {"coins", row.coins}}));
    }
    Json answer = Json::object({{"won", won},
                                {"rows", std::move(list)},
                                {"mostReplays", mostReplays},
                                {"paidCalls", paidCalls},
                                {"errors", errors}});
    if (!stuck.empty()) answer.set("stuck", stuck);
    return answer;
}

CampaignReport Campaign::run(int chapters, int mostTries) {
    report_ = {};
    // Whatever would take money or play a video fails, and is counted.
    game_.android().settings.payment = StandInSettings::Outcome::Failure;
    game_.android().settings.video = StandInSettings::Outcome::Failure;
    openTheGame();
    for (int chapterI = 0; chapterI < chapters && report_.stuck.empty(); ++chapterI) {
        ChapterRow row{.chapterI = chapterI};
        Outcome outcome = Outcome::Dead;
        while (outcome != Outcome::Won && row.tries < mostTries && report_.stuck.empty()) {
            reachHeroSelection();
            if (!report_.stuck.empty()) break;
            spend();
            outcome = playChapter(chapterI, row);
            leaveTheResult();
        }
        row.stars = Data::self->saveMissions.has(chapterI) ? Data::self->saveMissions[chapterI] : 0;
        report_.rows.push_back(row);
        if (outcome != Outcome::Won) break;
        ++report_.won;
        report_.mostReplays = std::max(report_.mostReplays, row.tries - 1);
    }
    // It ends where a player who puts the phone away would: back in the menus.
    if (report_.stuck.empty()) reachHeroSelection();
    for (const auto& call : game_.android().takeCalls()) report_.paidCalls += isPaid(call.method) ? 1 : 0;
    report_.errors = game_.errors();
    return report_;
}

void Campaign::openTheGame() {
    game_.android().takeCalls();
    // A player who agreed once finds the box ticked.
    if (!UiMgr::self->startPanel->selectToggle->isOn && !tapSoon("Agree")) return stop("the agreement");
    if (!tapSoon("Start.StartPanel::StartGame")) stop("the title");
}

void Campaign::reachHeroSelection() {
    const auto isThere = [] { return UiMgr::self->selectRolePanel->isShown() && !Player::self; };
    if (!game_.waitFor(isThere, longestTrip)) return stop("on the way to hero selection");
    closeOffers();
    // The first lesson has the newcomer choose the first hero.
    if (Data::self->savePassChapterI < 0) tapSoon("Tutorial/Hero0", 3);
    for (int turns = 0; Data::self->curPlayerI != theHero; ++turns) {
        if (turns > Data::heroCount || !tapSoon("TurnLeft")) return stop("turning to the hero");
        game_.seconds(0.5);
    }
}

void Campaign::spend() {
    // A level and a step of the weapon in turn, so that both grow side by side.
    for (int rounds = 0; rounds < mostTapsOnOneScreen; ++rounds) {
        bool isBought = false;
        if (tapSoon("HeroUpgradeEntry")) {
            // The last levels are priced in diamonds, as the icon beside the price shows.
            const bool isInDiamonds = game_.find<BtnCtl>()->DiamondIma->object().isShown();
            isBought |=
                buy("RoleUpgrade.BtnCtl::Upgrade", isInDiamonds ? Data::self->saveDiamond : Data::self->saveCoin);
            tapSoon("RoleUpgrade.RoleUpgrade::close");
        }
        if (tapSoon("WeaponEntry")) {
            isBought |= buy("WeaponUpPanel.IntensifyAndAdvance::Intensify", Data::self->saveCoin);
            isBought |= buy("WeaponUpPanel.IntensifyAndAdvance::Advance", Data::self->saveDiamond);
            tapSoon("WeaponUpPanel.WeaponUpPanel::Back");
        }
        if (!isBought) return;
    }
}

bool Campaign::buy(std::string_view control, const int& wallet) {
    game_.frames(2);
    const auto found = game_.findControl(control);
    const int price = found ? priceIn(found->label) : 0;
    if (price <= 0 || price > wallet) return false;
    const int before = wallet;
    game_.tap(found->point);
    game_.seconds(0.2);
    if (wallet < before) return true;
    // It cost more than it said: whatever offer that opened is declined.
    closeOffers();
    return false;
}

Outcome Campaign::playChapter(int chapterI, ChapterRow& row) {
    const int coinsBefore = Data::self->saveCoin;
    const int power = currentFightingPower();
    enterChapter(chapterI);
    if (!report_.stuck.empty()) return Outcome::Dead;
    ++row.tries;
    const double start = Clock::time();
    const Outcome outcome = game_.autoplay(toInt(longestRun * Clock::stepsPerSecond));
    if (outcome == Outcome::Won) {
        row.seconds = Clock::time() - start;
        row.power = power;
        // The boss's chest opens on the victory screen.
        if (!game_.waitForControl("WinPanel.WinPanel::goBackCapter")) stop("on the victory screen");
    }
    row.coins += Data::self->saveCoin - coinsBefore;
    if (outcome == Outcome::Playing) stop(concat("chapter ", chapterI, " never ended"));
    return outcome;
}

void Campaign::enterChapter(int chapterI) {
    if (!tapSoon("Next")) return stop("hero selection");
    // The wing screen comes between once a chapter has been passed.
    const auto isAtMap = [] { return UiMgr::self->capterPanel->isShown(); };
    const auto isAtWings = [&] { return game_.findControl("WingUpPanel.WingUpPanel::GoCapter").has_value(); };
    if (!game_.waitFor([&] { return isAtMap() || isAtWings(); })) return stop("after hero selection");
    if (!isAtMap()) {
        closeOffers();
        if (!tapSoon("WingUpPanel.WingUpPanel::GoCapter")) return stop("the wing screen");
        // The wing that is tried on may be one for sale: it goes on without it.
        game_.frames(5);
        if (game_.findControl(goOnWithoutBuying)) game_.tap(goOnWithoutBuying);
    }
    closeOffers();
    const std::string entry = concat("Chapter", chapterI, "/capBtn");
    if (!tapSoon(game_.state().teaching && game_.findControl("Tutorial/capBtn") ? "Tutorial/capBtn" : entry)) {
        return stop("the chapter map at " + entry);
    }
    if (ChapterMgr::self->mainChapters[chapterI].isBoss && !tapSoon("CapterPanel.BossChapter::SureCapterIn")) {
        return stop("the boss dialog");
    }
    if (!game_.waitFor([] { return Player::self && UiMgr::self->gamePanel->isShown(); }, longestTrip)) {
        stop(concat("loading chapter ", chapterI));
    }
}

void Campaign::leaveTheResult() {
    if (!report_.stuck.empty()) return;
    // An offer over the death screen may close it together with the run.
    closeOffers();
    for (const char* leave : {"WinPanel.WinPanel::goBackCapter", "DeadPanel::close"}) {
        if (game_.findControl(leave)) return game_.tap(leave);
    }
}

void Campaign::closeOffers() {
    for (int i = 0; i < mostTapsOnOneScreen && game_.findControl("Close"); ++i) {
        game_.tap("Close");
        game_.frames(10);
    }
}

bool Campaign::tapSoon(std::string_view control, double limit) {
    if (!game_.waitForControl(control, limit)) return false;
    game_.tap(control);
    return true;
}

void Campaign::stop(const std::string& where) {
    if (!report_.stuck.empty()) return;
    report_.stuck = where + "; within reach:";
    for (const ControlInfo& control : game_.controls()) report_.stuck += " " + control.path;
}

}  // namespace ember
