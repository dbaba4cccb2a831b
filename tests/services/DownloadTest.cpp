/*
 * Downloads a chapter bundle from a loopback server and checks when it is accepted, refused, kept
 * on disk or fetched again. SetUp packs the shipped levels with one marked object added, so
 * finding that object in play tells a downloaded level from the shipped one. A test sets the
 * server's answer, calls DataUpdate, waits in awaitResult and then asks isNeeded whether the
 * chapter still lacks its data. After a restart the progress view must be looked up again through
 * openMap before it is used.
 */
#include "LoopbackServer.h"
#include "core/run/ChapterMgr.h"
#include "desktop/launch/Launch.h"
#include "engine/platform/Bundle.h"
#include "engine/platform/Disk.h"
#include "engine/platform/Files.h"
#include "menus/chapters/Capter.h"
#include "menus/chapters/CapterPanel.h"
#include "services/ServicesTest.h"
#include "services/download/ShowProgress.h"

namespace ember {
namespace {

class DownloadTest : public ServicesTest {
protected:
    static constexpr int laterChapterI = 15;
    static constexpr int topWeaponLevel = 25;
    static constexpr const char* laterLevel = "Ice1";
    static constexpr const char* mark = "FromTheServer";
    static constexpr int coins = 123456;

    // Appends an object named by the mark to the level's top-level array, so the text passed in
    // has to be valid JSON with an array at its root.
    static std::string withMark(const std::string& level) {
        Json trees = Json::parse(level).value();
        trees.push(Json::object({{"name", mark}}));
        return trees.dump();
    }
    /// Plays the later chapter, and says whether its level came from the server.
    bool playsDownloadedLevel() {
        // The level's name is the same for both sources, so it is merely checked here and the mark
        // alone decides the result.
        game.chapter(laterChapterI);
        EXPECT_EQ(game.state().level, laterLevel);
        return Object::find(mark) != nullptr;
    }

    void SetUp() override {
        // The later chapter's level with a mark that this build does not hold, so that it can only come from the
        // server.
        Bundle::Contents levels = Bundle::collect(Launch::contentFolder());
        levels[laterLevel] = withMark(levels[laterLevel]);
        bundle = Bundle::pack(levels);

        game.options.set("Data.build.isWWW", true);
        game.options.set("Data.UpdateAddress", server.url("/chapters.bundle"));
        game.options.prefs = Json::object({{"PassChapterI", laterChapterI - 1}, {"Coin", coins}});
        start();
        openMap();
    }

    void openMap() {
        // Finds the view afresh, because a restart replaces the game's objects.
        view = game.find<ShowProgress>();
        ui().capterPanel->show();
    }

    bool awaitResult() {
        // IsFirstShow turns false once the download has ended, whether well or badly.
        return stepUntil([&] { game.frames(); }, [&] { return !view->IsFirstShow; });
    }
    bool isNeeded(int chapterI) const { return data().updateGame->GetIsNeedDataUpdate(chapterI); }

    LoopbackServer server;
    std::string bundle;
    Ref<ShowProgress> view;
};

TEST_F(DownloadTest, AChapterIsDownloadedAndPlayedAfterEachKindOfFailure) {
    EXPECT_FALSE(isNeeded(laterChapterI - 1));
    std::string corrupt = bundle;
    // Flips one bit in the middle: the length still fits, so the damage shows only in the content.
    corrupt[corrupt.size() / 2] ^= 1;
    // Compared after each failure, to prove that a failed download leaves the save as it was.
    const Json save = game.prefs();
    // The last arrives whole, but with a level that would not open.
    const LoopbackServer::Answer failures[] = {
        {.body = bundle, .isCutOff = true}, {.body = corrupt}, {.status = 404}, {Bundle::pack({{laterLevel, "[3]"}})}};

    for (const auto& failure : failures) {
        server.answerWith(failure);
        view->DataUpdate();
        ASSERT_TRUE(awaitResult());
        EXPECT_TRUE(game.sees("下载\n失败"));
        EXPECT_TRUE(isNeeded(laterChapterI));
        EXPECT_EQ(game.prefs(), save);
    }
    server.answerWith({bundle});
    game.tap("CapterPanel.ShowProgress::reDownload");
    game.seconds(0.5);
    game.tap("确定");
    ASSERT_TRUE(awaitResult());
    EXPECT_TRUE(game.sees("下载\n成功"));
    // After a success the same button closes the view instead of loading again.
    game.tap("CapterPanel.ShowProgress::reDownload");
    EXPECT_FALSE(view->isShown());
    EXPECT_FALSE(ui().capterPanel->isProgressShow);

    // Empties the record, so the last check covers just the restart and the play from the kept
    // bundle.
    server.takeRequests();
    game.restart();
    EXPECT_FALSE(isNeeded(laterChapterI));
    EXPECT_TRUE(playsDownloadedLevel());
    EXPECT_THAT(server.takeRequests(), IsEmpty()) << "it comes from the cache";
}

TEST_F(DownloadTest, ABundleThatHoldsMoreThanTheLaterChaptersIsRefusedWhole) {
    const std::string level = Bundle::collect(Launch::contentFolder())[laterLevel];
    // Has a start point, so the nested Data component is the one reason left for refusal.
    const std::string manager = withMark(R"([{"name": "StartPoint"}, {"name": "Spare", "children": [{"name": "Game",
        "components": [{"class": "Data", "build": {"isClearData": true}}]}]}])");
    // Cuts the closing bracket off the shipped level and adds one more object; this relies on the
    // text ending in that bracket.
    const std::string payment = withMark(level.substr(0, level.size() - 1) + R"(, {"name": "Till",
        "components": [{"class": "Payment"}]}])");
    const std::string flat =
        withMark(R"([{"name": "StartPoint"}, {"name": "Only", "components": [{"class": "Coin"}]}])");
    // Pairs a bundle with a piece of the log line that must explain its refusal. In the cases with
    // a second level the later chapter itself is valid, yet the whole bundle is refused. In the
    // last two cases the start point exists but is inactive, by itself or through its parent.
    const struct {
        Bundle::Contents levels;
        std::string why;
    } refusals[] = {
        {{{laterLevel, manager}}, "levels/Ice1.json: Spare/Game carries Data, which no level may carry"},
        {{{laterLevel, payment}}, "levels/Ice1.json: Till carries Payment, which no level may carry"},
        {{{laterLevel, withMark(level)}, {"Harbour1", "[]"}}, "Harbour1 is not a level that this build downloads"},
        {{{laterLevel, withMark(level)}, {"Main", "[]"}}, "Main is not a level that this build downloads"},
        {{{laterLevel, withMark(level)}, {"Faraway", flat}}, "Faraway is not a level that this build downloads"},
        {{{laterLevel, "[]"}}, "levels/Ice1.json: the chapter has nowhere for the hero to start"},
        {{{laterLevel, "[null]"}}, "the chapter has nowhere for the hero to start"},
        {{{laterLevel, withMark(R"([{"name": "Nothing"}])")}}, "the chapter has nowhere for the hero to start"},
        {{{laterLevel, withMark(R"([{"name": "StartPoint", "active": false}])")}}, "nowhere for the hero to start"},
        {{{laterLevel, withMark(R"([{"name": "Off", "active": false, "children": [{"name": "StartPoint"}]}])")}},
         "nowhere for the hero to start"},
    };
    const Json save = game.prefs();
    for (const auto& [levels, why] : refusals) {
        server.answerWith({Bundle::pack(levels)});
        view->DataUpdate();
        ASSERT_TRUE(awaitResult()) << why;
        EXPECT_TRUE(game.sees("下载\n失败")) << why;
        // Taking the log also clears it, so the reason has to come from this round.
        EXPECT_THAT(game.takeLog(), Contains(HasSubstr(why)));
        EXPECT_TRUE(isNeeded(laterChapterI)) << why;
        EXPECT_EQ(game.prefs(), save) << why;
    }

    // The chapter fetches the bundle too: refused again, so the chapter is played as this build ships it.
    EXPECT_FALSE(playsDownloadedLevel());
    EXPECT_TRUE(isNeeded(laterChapterI));
    EXPECT_EQ(game.prefs()["Coin"], Json(coins));
    EXPECT_EQ(game.state().errors, 0);
    game.chapter(0);
    EXPECT_EQ(game.state().level, ChapterMgr::self->mainChapters[0].sceneName);
}

TEST_F(DownloadTest, AKeptBundleThatFailsItsCheckIsSetAsideAndFetchedAgain) {
    server.answerWith({bundle});
    view->DataUpdate();
    ASSERT_TRUE(awaitResult());
    ASSERT_FALSE(isNeeded(laterChapterI));
    // As an older build, which checked less, could have kept it.
    const auto kept = std::filesystem::path(Files::saveFolder()) / "bundles";
    // Exactly one folder may exist, or the iterator below could pick another bundle.
    ASSERT_EQ(std::ranges::distance(std::filesystem::directory_iterator(kept)), 1);
    const auto folder = std::filesystem::directory_iterator(kept)->path();
    // Valid JSON that keeps the mark but has no start point: if this level were opened,
    // playsDownloadedLevel() would return true.
    Disk::write(folder / "levels" / (std::string(laterLevel) + ".json"), withMark(R"([{"name": "Nothing"}])"));

    game.restart();
    // A 404 keeps a fresh download from hiding what happens to the damaged one.
    server.answerWith({.status = 404});
    // The damage is noticed when the chapter opens, so right after the restart the bundle still
    // counts as present.
    EXPECT_FALSE(isNeeded(laterChapterI));
    EXPECT_FALSE(playsDownloadedLevel());
    EXPECT_THAT(game.takeLog(), Contains(HasSubstr("the kept bundle is set aside")));
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_TRUE(isNeeded(laterChapterI)) << "so the chapter map offers the download again";
    EXPECT_EQ(game.prefs()["UpdateVersion"], Json(0));

    server.answerWith({bundle});
    game.restart();
    openMap();
    view->DataUpdate();
    ASSERT_TRUE(awaitResult());
    EXPECT_FALSE(isNeeded(laterChapterI));
    EXPECT_TRUE(playsDownloadedLevel());
}

TEST_F(DownloadTest, MobileDataIsAskedAboutAndNoNetworkIsSaid) {
    server.answerWith({bundle});
    android().network = Reachability::MobileData;
    game.frames();
    view->DataUpdate();
    game.seconds(0.5);
    EXPECT_TRUE(game.sees("当前正在使用数据流量"));
    game.tap("SecondSure::OnBack");
    EXPECT_FALSE(view->isShown());
    // Declining must stop the download before any request goes out.
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    view->DataUpdate();
    game.seconds(0.5);
    game.tap("SecondSure::OnSure");
    ASSERT_TRUE(awaitResult());
    EXPECT_FALSE(isNeeded(laterChapterI));

    android().network = Reachability::None;
    game.frames();
    view->DataUpdate();
    EXPECT_TRUE(game.sees("当前没有连接网络"));
}

TEST_F(DownloadTest, ThePetChoiceAsksAboutMobileDataAndSaysThatTheDownloadFailed) {
    server.answerWith({.status = 404});
    android().network = Reachability::MobileData;
    data().curSavePlayer().weaponsLevel = topWeaponLevel;  // so that no prompt to grow stronger comes first
    // Makes the later chapter the map's selection, so that the buttons below lead to the download
    // question.
    ui().capterPanel->capter->selectLevel = laterChapterI;
    game.frames();
    game.tap("携宠出战");
    game.tap("出战");
    game.tap("下载");
    game.seconds(0.5);
    EXPECT_TRUE(game.sees("当前正在使用数据流量"));
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    game.tap("SecondSure::OnSure");
    ASSERT_TRUE(awaitResult());
    EXPECT_TRUE(game.sees("下载\n失败"));
    EXPECT_FALSE(game.isShown("SelectPetPanel")) << "it would hide the result";
    EXPECT_TRUE(isNeeded(laterChapterI));
}

}  // namespace
}  // namespace ember
