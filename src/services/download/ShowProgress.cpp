/*
 * Shows the chapter map how the bundle download is going and lets the player start or repeat it.
 * beginDownload shows this object and starts UpdateGame; from then on onFrame polls that
 * component, writing the percentage while a transfer exists and the result once there is one. A
 * tap on a failed result leads through reDownload back to DataUpdate.
 */
#include "services/download/ShowProgress.h"

#include "core/state/Data.h"
#include "core/ui/TipMessage.h"
#include "core/ui/TipPanel.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/chapters/CapterPanel.h"
#include "store/purchase/SecondSure.h"

namespace ember {
namespace {

// Either object may be missing when onDisable calls this, hence both tests.
void tellChapterMap(bool isInUse) {
    if (UiMgr::self && UiMgr::self->capterPanel) UiMgr::self->capterPanel->isProgressShow = isInUse;
}

}  // namespace

REGISTER_COMPONENT_AS(ShowProgress, "CapterPanel.ShowProgress")

void ShowProgress::onEnable() {
    state = IsDownload::unDownload;
    IsFirstShow = true;
    spinner->show();
}

void ShowProgress::onFrame() {
    // UpdateGame empties this handle in the same step that sets the result, so the percentage
    // cannot overwrite the result text.
    if (const TransferHandle& download = Data::self->updateGame->downloadWWW) {
        ProgressText->text = concat(toInt(download->progress * 100), "%");
    }
    if (IsFirstShow) CheckState();
}

void ShowProgress::onDisable() {
    // `state` stays unDownload until a result has been shown, so closing the view in mid-download
    // leaves the map's flag set.
    if (state != IsDownload::unDownload) tellChapterMap(false);
}

void ShowProgress::CheckState() {
    state = Data::self->updateGame->isDownload;
    // No result yet: IsFirstShow stays true and the next frame asks again.
    if (state == IsDownload::unDownload) return;
    spinner->hide();
    ProgressText->text = state == IsDownload::success ? "下载\n成功" : "下载\n失败";
    Progress->interactable = true;
    IsFirstShow = false;
}

void ShowProgress::DataUpdate() {
    hide();
    switch (Network::reachability()) {
        case Reachability::None: return UiMgr::self->tipPanel->SetTip("当前没有连接网络，请连接网络后重试！");
        case Reachability::LocalNetwork: return beginDownload();
        case Reachability::MobileData:
            UiMgr::self->secondSurePanel->show();
            UiMgr::self->secondSurePanel->setDownloadByCarrierDataNetwork(
                "当前正在使用数据流量，是否继续下载？", [this] { beginDownload(); }, [this] { hide(); });
    }
}

void ShowProgress::beginDownload() {
    tellChapterMap(true);
    Progress->interactable = false;
    ProgressText->text = "0%";
    show();
    // Starting UpdateGame resets its isDownload, so the next onFrame does not take the failure of
    // an earlier attempt for the result of this one.
    Data::self->updateGame->SetDataUpdate();
}

void ShowProgress::reDownload() {
    const Action putAway = [this] { hide(); };
    if (state == IsDownload::fail) {
        UiMgr::self->tipMessage->showDownLoadTips(
            "游戏下载失败，是否重新下载?", [this] { DataUpdate(); }, putAway, putAway);
    } else if (state == IsDownload::success) {
        putAway();
    }
    // Clears the flag even while the retry prompt is open; beginDownload sets it again if the
    // player agrees.
    tellChapterMap(false);
}

}  // namespace ember
