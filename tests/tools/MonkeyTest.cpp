#include "GameTest.h"
#include "bot/Monkey.h"

namespace ember {
namespace {

/// Who plays, on what, and how far they have come.
struct Sitting {
    const char* name;
    std::uint64_t seed;
    PlatformKind platform;
    const char* channel;
    bool isSpecialUser;
    const char* save;
    /// How the stand-in answers a purchase at first; the monkey changes it as it goes.
    const char* payment = "success";
    /// Where it begins: -1 on the title screen, else in that chapter.
    int chapter = -1;
};

constexpr const char* newSave = "{}";
constexpr const char* middleSave = R"({"IsSelectToggle": 1, "PassChapterI": 12, "Coin": 30000, "Diamond": 300,
    "Player1Level": 6, "NormalWing1StageLevel": 3, "PetLevels2": 2, "PetFood": 20, "ShieldNum": 2})";
constexpr const char* finishedSave = R"({"IsSelectToggle": 1, "PassChapterI": 29, "CoinPassChapterI": 9,
    "Player0Level": 50, "Player1Level": 50, "Player2Level": 50, "Player0WeaponsLevel": 30, "Player0WeaponI": 4,
    "NormalWing0StageLevel": 5, "NormalWing1StageLevel": 5, "NormalWing2StageLevel": 5, "NormalWing3StageLevel": 5,
    "NormalWing4StageLevel": 5, "PetLevels0": 9, "PetLevels1": 9, "PetLevels2": 9, "PetLevels3": 9, "PetLevels4": 9,
    "IsVip0": 1, "IsVip1": 1, "IsVip2": 1, "IsVip3": 1, "Coin": 999999, "Diamond": 99999, "PetI": 1, "PayNum": 40})";
/// A weak hero far on, who falls soon and is offered a revive, the revive box and the store.
constexpr const char* fightingSave = R"({"IsSelectToggle": 1, "GameTeachI": 2, "PassChapterI": 20, "IsSkill0": 1,
    "Coin": 50000, "Diamond": 50})";

const Sitting sittings[] = {
    {"NewPlayerOnAndroid", 11, PlatformKind::Android, "General", false, newSave},
    {"MiddleOnXiaoMiWhoseStoreNeverAnswers", 12, PlatformKind::Android, "XiaoMi", false, middleSave, "never"},
    {"FinishedSpecialUserOn360WithTheStoresSheet", 13, PlatformKind::Android, "_360", true, finishedSave, "ask"},
    {"MiddleSpecialUserOnBaiDuWhoseStoreRefuses", 14, PlatformKind::Android, "BaiDu", true, middleSave, "failure"},
    {"NewPlayerInTheEditor", 15, PlatformKind::Editor, "UUC", false, newSave},
    {"FinishedOnTheDesktop", 16, PlatformKind::Desktop, "AnZhi", false, finishedSave},
    // In a fight, with each way that the store can answer.
    {"InAFightPaidAtOnce", 21, PlatformKind::Android, "General", false, fightingSave, "success", 20},
    {"InAFightRefused", 22, PlatformKind::Android, "General", false, fightingSave, "failure", 8},
    {"InAFightNeverAnswered", 23, PlatformKind::Android, "General", false, fightingSave, "never", 20},
    {"InAFightAskedOnTheSheet", 24, PlatformKind::Android, "General", false, fightingSave, "ask", 20},
};

/// Long enough to reach a run and a purchase, short enough for the sanitizers.
constexpr int steps = 8000;

class MonkeyTest : public GameTest, public testing::WithParamInterface<Sitting> {};

/// Nothing fails, and the battle never runs under what takes touches.
TEST_P(MonkeyTest, NothingFailsAndTheGameComesBackToTheTitle) {
    const Sitting& sitting = GetParam();
    game.options.seed = sitting.seed;
    game.options.platform = sitting.platform;
    game.options.prefs = *Json::parse(sitting.save);
    game.options.android = Json::object({{"specialUser", sitting.isSpecialUser}, {"payment", sitting.payment}});
    game.options.set("Data.channelType", sitting.channel);
    // The revive box, too, may stand between a fall and the death screen.
    if (sitting.chapter >= 0) game.options.android.set("switches", Json::object({{"DeadGiftBox", "100_3_9"}}));
    game.start();
    if (sitting.chapter >= 0) game.chapter(sitting.chapter);
    const MonkeyReport report = Monkey(game, sitting.seed).run(steps);
    EXPECT_TRUE(report.isRecovered) << report.stuck;
    EXPECT_THAT(report.broken, testing::IsEmpty());
    EXPECT_GE(report.steps, steps);
    EXPECT_GT(report.actions, 0);
}

INSTANTIATE_TEST_SUITE_P(Sittings, MonkeyTest, testing::ValuesIn(sittings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ember
