/*
 * Runs the dialog that stands between a tap on a boss chapter and its run. OpenBossPanel must come
 * first: it sets the chapter and both prices that the other handlers use. Entering and sweeping
 * follow the same pattern: try to pay, and if the money is short, offer a top-up whose retry pays
 * again.
 */
#include "menus/chapters/BossChapter.h"

#include "core/run/ChapterMgr.h"
#include "core/state/Data.h"
#include "core/ui/AchievePanel.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "menus/chapters/Capter.h"
#include "menus/chapters/CapterPanel.h"
#include "services/logs/Logment.h"
#include "store/purchase/TopUp.h"

namespace ember {

REGISTER_COMPONENT_AS(BossChapter, "CapterPanel.BossChapter")

namespace {

// As the consume log numbers them.
constexpr int paidInDiamonds = 1, paidInCoins = 2;
constexpr int sweepItem = 23, entryItem = 24;

void logSpend(int paidIn, int amount, int item) {
    Logment::self->setConsumeLog(ConsumeLog(paidIn, amount, 1, item, 1));
}

// Coins are held back while the rows are rolled, so that the bonus joins them in one amount; the
// other kinds are added as they are rolled.
void grantSweepRewards(const ChapterMgr::Chapter& chapter) {
    constexpr int leastBonus = 400, bonusLimit = 600;

    Data& data = *Data::self;
    int coins = 0, petFood = 0, feathers = 0;
    for (const auto& gain : chapter.winGains) {
        const int roll = Random::range(gain.minNum, gain.maxNum);
        using enum ChapterMgr::Chapter::ThingType;
        switch (gain.thingType) {
            case Coin: coins = roll; break;
            case Diamond: data.addDiamonds(roll); break;
            case PetFood: data.addPetFood(petFood = roll); break;
            case Feather: data.addFeathers(feathers = roll); break;
        }
    }
    // Adds 400 to 599 coins, whatever the rows gave: a coin roll of 1000 ends between 1400 and
    // 1599, and a chapter without a coin row still pays the bonus.
    coins += Random::range(leastBonus, bonusLimit);
    data.addCoins(coins);
    // Comes after the payment and all the grants, so that the save holds both sides of the sweep.
    data.SetSaveData();
    UiMgr::self->achievePanel->showRewards(
        {{achieveType::Coin, coins}, {achieveType::PetFood, petFood}, {achieveType::Feather, feathers}});
}

/// As a roll draws it: from the least up to but not including the limit.
std::string amountText(const ChapterMgr::Chapter::WinGain& gain) {
    // The limit itself is not drawn: 100 and 201 read "100~200", while 5 and 6 leave one possible
    // amount and read "5".
    const int most = gain.maxNum - 1;
    return most > gain.minNum ? concat(gain.minNum, "~", most) : concat(gain.minNum);
}

/// False when the diamonds do not suffice.
bool payAndSweep(int chapterI) {
    const ChapterMgr::Chapter& chapter = ChapterMgr::self->mainChapters[chapterI];
    if (!Data::self->SetUseDiamond(chapter.sweepDiamond)) return false;
    logSpend(paidInDiamonds, chapter.sweepDiamond, sweepItem);
    grantSweepRewards(chapter);
    return true;
}

}  // namespace

void BossChapter::OpenBossPanel(int Level) {
    const ChapterMgr::Chapter& chapter = ChapterMgr::self->mainChapters[Level];
    // Chapters count from 0 and savePassChapterI is the highest one won: at 9, chapter 9 costs
    // coins and chapter 10 is still free.
    const bool isPassed = Data::self->savePassChapterI >= Level;
    selectLevel = Level;
    playBossNeedCost = isPassed ? chapter.needCoin : 0;
    sweepBossNeedCost = chapter.sweepDiamond;

    show();
    theChapterNum->text = concat("第", Level + 1, "关");
    playNeedCostCoin->text = concat(playBossNeedCost);
    playNeedPower->text = concat("推荐战力：", chapter.needPowerNum);
    sweepText->text = concat("扫荡(", sweepBossNeedCost, "钻)");
    sweepBtn->setActive(isPassed);
    showGains(Level);
}

void BossChapter::showGains(int chapterI) const {
    const ChapterMgr::Chapter& chapter = ChapterMgr::self->mainChapters[chapterI];
    // The kind is both the index into the table and the number of the ThingType, so the scene's
    // order must match the enum.
    for (int kind = 0; kind < avilableGet.count(); ++kind) {
        // A later row of a kind replaces an earlier one, as in the roll.
        const ChapterMgr::Chapter::WinGain* shown = nullptr;
        for (const auto& gain : chapter.winGains) {
            if (static_cast<int>(gain.thingType) == kind) shown = &gain;
        }
        avilableGet[kind]->setActive(shown != nullptr);
        if (shown) avilableGet[kind]->findChild("Label")->get<Text>()->text = amountText(*shown);
    }
}

void BossChapter::onOpen() {
    holdBackKey([this] { Close(); });
}

void BossChapter::SureCapterIn() {
    UiSound::click();
    if (payAndEnter()) return;
    // The coins may come when the player has long turned to something else.
    const Action retry = [this, chapterI = selectLevel] {
        if (isShown() && selectLevel == chapterI) payAndEnter();
    };
    TopUp{.currency = TopUp::Currency::Coins, .cost = playBossNeedCost, .bag = TopUp::Bag::Never, .retry = retry}
        .offer();
}

bool BossChapter::payAndEnter() {
    Data& data = *Data::self;
    if (!data.SetUseCoin(playBossNeedCost)) return false;
    // A free entry has spent nothing, so there is nothing to log or save.
    if (playBossNeedCost > 0) {
        logSpend(paidInCoins, playBossNeedCost, entryItem);
        data.SetSaveData();
    }
    hide();
    // The run starts from the selectLevel of Capter, not from the one here. Both agree because
    // askBeforeRun sets its own just before it opens this dialog.
    UiMgr::self->capterPanel->capter->goIntoLevel();
    return true;
}

void BossChapter::Sweep() {
    if (payAndSweep(selectLevel)) return;
    // Keeps the chapter by value and, unlike the retry for entering, does not ask whether the
    // dialog is still open: a sweep needs no screen of its own. If the diamonds are still short,
    // it ends without a second offer.
    const Action retry = [chapterI = selectLevel] { payAndSweep(chapterI); };
    TopUp{.currency = TopUp::Currency::Diamonds, .cost = sweepBossNeedCost, .bag = TopUp::Bag::Never, .retry = retry}
        .offer();
}

}  // namespace ember
