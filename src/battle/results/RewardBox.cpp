/*
 * Plays a chest's shake and burst and, for a boss chapter, pays out its contents. Showing the
 * chest starts the sequence: the amounts are drawn, written to their labels and added to the save,
 * and only then does the animation run. When it ends, control returns to the victory screen for
 * the pack offer and the buttons.
 */
#include "battle/results/RewardBox.h"

#include <array>

#include "core/run/ChapterMgr.h"
#include "core/state/Data.h"
#include "core/tools/MyExtendScript.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Random.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"

namespace ember {
namespace {

constexpr double shutSeconds = 1, openSeconds = 2.5;

void showLine(Object& line, Text& label, int amount) {
    line.setActive(amount > 0);
    MyExtendScript::SetText(label, amount);
}

}  // namespace

REGISTER_COMPONENT_AS(WinPanel::Box, "WinPanel.Box")
REGISTER_COMPONENT_AS(WinPanel::DoubleGiftBox, "WinPanel.DoubleGiftBox")

void RewardBox::onDisable() {
    hide();
    BoxAwardEffect->hide();
}

Sequence RewardBox::burstOpen() {
    co_await seconds(shutSeconds);
    BoxTF->get<Animator>()->setTrigger("1");
    BoxAwardEffect->show();
    Data::self->SetPlayEffectAC(boxAwardAudioClip);
    co_await seconds(openSeconds);
}

void WinPanel::Box::onEnable() {
    if (Data::self->curChapterMode != ChapterMode::InfiniteFight) run(award());
}

void WinPanel::Box::roll() {
    // In the order of `ThingType`. A later row of a kind replaces an earlier one.
    const std::array amounts{&winGetCoin, &winGetDiamond, &winGetPetFood, &winGetFeather};
    // A kind that the chapter's gains do not mention must pay nothing, not what an earlier win
    // left here.
    for (int* amount : amounts) *amount = 0;
    for (const auto& gain : ChapterMgr::self->mainChapters[Data::self->curChapterI].winGains) {
        *amounts.at(static_cast<std::size_t>(gain.thingType)) = Random::range(gain.minNum, gain.maxNum);
    }
}

Sequence WinPanel::Box::award() {
    roll();
    showLine(*getCoinTF, *getCoinText, winGetCoin);
    showLine(*getDiamondTF, *getDiamondText, winGetDiamond);
    showLine(*getFeatherTF, *getFeatherText, winGetFeather);
    showLine(*getPetFoodTF, *getPetFoodText, winGetPetFood);

    Data& data = *Data::self;
    data.addCoins(winGetCoin);
    data.addDiamonds(winGetDiamond);
    data.addFeathers(winGetFeather);
    data.addPetFood(winGetPetFood);
    // Saved ahead of the 3.5 seconds of animation, so that quitting during the show does not lose
    // the prize.
    data.SetSaveData();

    co_await burstOpen();
    UiMgr::self->winPanel->SetShowPackPenel();
}

}  // namespace ember
