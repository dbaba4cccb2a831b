/*
 * Opens two game center pages from the title screen. Both buttons first send the player's progress
 * and payment totals, so the game center has fresh figures when its page appears.
 */
#include "menus/title/Mail.h"

#include "core/state/Data.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "services/center/QuorvelSDKMgr.h"

namespace ember {

REGISTER_COMPONENT_AS(Mail, "Start.Mail")
REGISTER_COMPONENT_AS(Activity, "Start.Activity")

namespace {

// The chapter index goes out plus one, so a saved 0 is reported as 1.
void sendPlayerFigures() {
    const Data& data = *Data::self;
    QuorvelSDKMgr::self->SetRefreshData(data.saveAttackEndlessConvertWaveNum, data.saveDayPayRmbNum,
                                        data.saveAllPayRmbNum, data.savePassChapterI + 1);
}

}  // namespace

void Mail::onCreate() {
    mailBtn->onClick.addListener([this] { SetMail(); });
}

void Mail::SetMail() {
    sendPlayerFigures();
    QuorvelSDKMgr::self->SetShowMail();
}

// Also runs from `onEnable`. A count of zero hides the dot.
void Mail::SetUnReadMailTip() {
    tipObj->setActive(QuorvelSDKMgr::self->GetUnReadMailNum() > 0);
}

void Activity::onCreate() {
    activityBtn->onClick.addListener([this] { SetActivity(); });
}

void Activity::SetActivity() {
    sendPlayerFigures();
    QuorvelSDKMgr::self->SetShowActivityPage();
}

}  // namespace ember
