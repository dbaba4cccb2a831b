#include "LoopbackServer.h"
#include "core/run/ChapterMgr.h"
#include "desktop/launch/Launch.h"
#include "engine/platform/Bundle.h"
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

    void SetUp() override {
        // A level that this build does not hold, so that it can only have come from the server.
        Bundle::Contents levels = Bundle::collect(Launch::contentFolder());
        levels["Faraway"] = levels.begin()->second;
        bundle = Bundle::pack(levels);

        game.options.set("Data.build.isWWW", true);
        game.options.set("Data.UpdateAddress", server.url("/chapters.bundle"));
        game.options.prefs = Json::object({{"PassChapterI", laterChapterI - 1}});
        start();
        view = game.find<ShowProgress>();
        ui().capterPanel->show();
    }

    bool awaitResult() {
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
    corrupt[corrupt.size() / 2] ^= 1;
    const Json save = game.prefs();
    // The last arrives whole, but with a level that would not open.
    const LoopbackServer::Answer failures[] = {
        {.body = bundle, .isCutOff = true}, {.body = corrupt}, {.status = 404}, {Bundle::pack({{"Faraway", "[3]"}})}};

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
    game.tap("CapterPanel.ShowProgress::reDownload");
    EXPECT_FALSE(view->isShown());
    EXPECT_FALSE(ui().capterPanel->isProgressShow);

    server.takeRequests();
    game.restart();
    EXPECT_FALSE(isNeeded(laterChapterI));
    ChapterMgr::self->mainChapters[laterChapterI].sceneName = "Faraway";
    game.chapter(laterChapterI);
    game.seconds(1);
    EXPECT_EQ(game.state().level, "Faraway");
    EXPECT_THAT(server.takeRequests(), IsEmpty()) << "it comes from the cache";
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
