/*
 * Collects the small services shared by the progression screens: spend and page logs, the current
 * power, and the jumps to the VIP panel and the boss chapters. They act through the global
 * managers and keep no state here.
 */
#include "menus/upgrades/Upgrades.h"

#include "battle/results/WinPanel.h"
#include "core/run/RunExit.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "menus/chapters/Capter.h"
#include "menus/chapters/CapterPanel.h"
#include "menus/heroes/BeStrong.h"
#include "menus/heroes/SelectRolePanel.h"
#include "menus/pets/PetPanel.h"
#include "menus/wings/WingUpPanel.h"
#include "menus/wings/WingUpgrade.h"
#include "services/logs/Logment.h"
#include "store/offers/GiftPanel.h"

namespace ember {

namespace {

Sequence openBossChapterAfterRun() {
    // A chapter started any sooner would be replaced by the level that the return loads.
    co_await until([] { return !RunExit::isLeaving(); });
    // Comes after the wait, so the menu music starts once the run has been left.
    UiSound::menuMusic();
    UiMgr::self->capterPanel->capter->goBossChapter();
}

}  // namespace

void logSpend(PaidWith currency, int amount, SpentOn purpose, int itemId, int newLevel) {
    Logment::self->setConsumeLog({static_cast<int>(currency), amount, static_cast<int>(purpose), itemId, newLevel});
}

void logFreeStep(std::string from, std::string to, std::string remark) {
    logPageStep(std::move(from), std::move(to), std::move(remark), /*type=*/0);
}

int currentFightingPower() {
    return UiMgr::self->uselessData[Data::self->curPlayerI].FightingPower;
}

void openVipPanel() {
    UiMgr::self->isFromStrong = false;
    UiMgr::self->giftPanel->show();
    UiSound::confirm();
}

void goToBossChapters() {
    UiMgr& ui = *UiMgr::self;
    // Both jumps out of the progression screens clear this flag.
    ui.isFromStrong = false;
    ui.PetPanelTF->hide();
    ui.wingUpgrade->close();
    ui.beStrongPanel->hide();
    ui.wingUpPanel->hide();
    ui.selectRolePanel->hide();
    // Without a victory screen there is no run to leave, so the chapter opens at once. Otherwise
    // GoBossCapter() starts the exit, and the sequence run on UiMgr opens the chapter afterwards.
    if (!ui.GameWinPanelTF->isShown()) return ui.capterPanel->capter->goBossChapter();
    ui.winPanel->GoBossCapter();
    ui.run(openBossChapterAfterRun());
}

}  // namespace ember
