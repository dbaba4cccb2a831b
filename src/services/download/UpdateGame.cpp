/*
 * Runs one bundle download at a time as a sequence that waits for the transfer, records the result
 * and lets BundleRules settle the saved version. ShowProgress polls downloadWWW and isDownload to
 * follow it.
 */
#include "services/download/UpdateGame.h"

#include "core/state/Data.h"
#include "core/ui/TipPanel.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Console.h"
#include "engine/scene/Registry.h"
#include "services/download/BundleRules.h"

namespace ember {

REGISTER_COMPONENT(UpdateGame)

bool UpdateGame::GetIsNeedDataUpdate(int chapterI) const {
    const Data& data = *Data::self;
    return data.build.isWWW && chapterI >= data.minNeedUpdateChapterI &&
           data.saveUpdateVersion < data.willUpdateVersion;
}

void UpdateGame::SetDataUpdate() {
    if (downloadWWW) return UiMgr::self->tipPanel->SetTip("更新包正在下载中......");
    show();
    run(StartUpdate());
}

Sequence UpdateGame::StartUpdate() {
    downloadWWW = BundleRules::fetch();
    co_await until([this] { return downloadWWW->isDone; });

    // Emptying the member marks the download as over, so SetDataUpdate accepts a new one. The
    // local copy keeps the outcome for the steps below.
    const Transfer done = *std::exchange(downloadWWW, {});
    isDownload = done.error.empty() ? IsDownload::success : IsDownload::fail;
    BundleRules::settle(done);
    if (!done.error.empty()) Console::error("the download failed: " + done.error);
    hide();
}

}  // namespace ember
