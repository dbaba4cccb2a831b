/*
 * Fills a popup of reward slots and closes it on a timer. Each SetShowAndAddAchieve call adds a
 * reward to the open popup, SetHideAchieve starts the wait, and onClose hides slots so that the
 * next opening starts without them. ShowKeyAchieve stands apart: it grants and saves without
 * touching the popup.
 */
#include "core/ui/AchievePanel.h"

#include "core/state/Data.h"
#include "core/tools/Tool.h"
#include "core/ui/UiSound.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "services/center/RewardCodes.h"

namespace ember {
namespace {

void showSlot(const AchievePanel::ItemPro& slot, std::string amount) {
    slot.TF->show();
    slot.numTf->get<Text>()->text = std::move(amount);
}

}  // namespace

REGISTER_COMPONENT(AchievePanel)

void AchievePanel::showRewards(const Table<AchiveItemPro>& items) {
    for (const AchiveItemPro& item : items) SetShowAndAddAchieve(item.actype, item.achNum, item.id);
    SetHideAchieve();
}

void AchievePanel::SetShowAndAddAchieve(achieveType acType, int achNum, int id) {
    show();
    // onClose leaves this slot as it is, so each call sets it anew; the latest reward's type
    // decides.
    achiveItems.Skill4.TF->setActive(acType == achieveType::Skill4);
    switch (acType) {
        case achieveType::Coin: return showSlot(achiveItems.Coin, concat(achNum));
        case achieveType::Diamond: return showSlot(achiveItems.Diamond, concat(achNum));
        case achieveType::PetFood: return showSlot(achiveItems.PetFood, concat(achNum));
        case achieveType::Feather: return showSlot(achiveItems.Feather, concat(achNum));
        case achieveType::Shield: return showSlot(achiveItems.Shield, concat("× ", achNum));
        case achieveType::Player: return showSlot(achiveItems.playerItemPros[id], concat("× ", achNum));
        case achieveType::Wing: return showSlot(achiveItems.Wing[id], concat("× ", achNum));
        // As for Player and Wing, id must be a valid index into its table; a pet shows no amount.
        case achieveType::Pet: return achiveItems.Pet[id].TF->show();
        case achieveType::Skill4: return;
    }
}

void AchievePanel::SetHideAchieve() {
    Tool::SetCoroutine(*this, StartHideTF());
}

Sequence AchievePanel::StartHideTF() {
    // Unscaled, since the popup holds the pause and scaled time may stand still.
    co_await unscaledSeconds(waitTime);
    hide();
}

void AchievePanel::ShowKeyAchieve(const Table<int>& nums) {
    // nums needs at least two entries; the save comes second so that it can include the grant.
    RewardCodes::grant(nums[0], nums[1]);
    Data::self->SetSaveData();
}

void AchievePanel::onOpen() {
    // Else the back key would act on the screen under it, and open a second dialog.
    holdBackKey([this] { hide(); });
    holdPause();
    UiSound::upgrade();
}

void AchievePanel::onClose() {
    AchiveItemTF& items = achiveItems;
    for (const ItemPro& slot : {items.Coin, items.Diamond, items.Shield, items.PetFood, items.Feather}) slot.TF->hide();
    for (const Table<ItemPro>* row : {&items.playerItemPros, &items.Wing, &items.Pet}) {
        for (const ItemPro& slot : *row) slot.TF->hide();
    }
}

}  // namespace ember
