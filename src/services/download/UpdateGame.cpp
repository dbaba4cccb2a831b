#include "services/download/UpdateGame.h"

#include "core/state/Data.h"
#include "core/ui/TipPanel.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Console.h"
#include "engine/scene/Registry.h"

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
    downloadWWW = Network::downloadBundle(Data::self->UpdateAddress, Data::self->willUpdateVersion);
    co_await until([this] { return downloadWWW->isDone; });

    const std::string error = std::exchange(downloadWWW, {})->error;
    isDownload = error.empty() ? IsDownload::success : IsDownload::fail;
    if (error.empty()) {
        Data::self->saveUpdateVersion = Data::self->willUpdateVersion;
        Data::self->SetSaveData();
    } else {
        Console::error("the download failed: " + error);
    }
    hide();
}

}  // namespace ember
