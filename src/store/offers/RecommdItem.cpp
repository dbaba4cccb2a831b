/*
 * Offers one pet, chosen by the caller, and raises it once it is paid for. `showRecommdItem`
 * stores the pet's index and fills in the panel, `buyPet` charges that pet's pay point, and
 * `buyPetBack` applies the purchase and closes.
 */
#include "store/offers/RecommdItem.h"

#include "core/state/Data.h"
#include "core/ui/DisplayModel.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "menus/pets/PetPanel.h"
#include "services/logs/Logment.h"
#include "store/purchase/BattleRefresh.h"
#include "store/purchase/Purchase.h"

namespace ember {

REGISTER_COMPONENT(RecommdItem)

void RecommdItem::showRecommdItem(int petI) {
    constexpr double modelScale = 1.5;
    const UiMgr& ui = *UiMgr::self;
    PetI_ = petI;
    show();
    buyShowText->text = Data::isStrictUI ? "购买" : "解锁";
    for (int i = 0; i < petName.count(); ++i) petName[i]->setActive(i == petI);
    skillText->text = ui.petSkills[petI];
    PriceText->text = concat("仅需", ui.PetPanelTF->petSdk[petI].costCnt, "元即可获得宠物，专属宠物技能任你使用");
    // The former model is passed in and the returned one takes its place for the next showing.
    ItemTF_ = showPetModel(ItemFa, petI, ItemTF_);
    // Multiplies the model's own scale instead of setting it, so 0.8 becomes 1.2.
    ItemTF_->setLocalScale(ItemTF_->localScale() * modelScale);
}

void RecommdItem::onOpen() {
    holdPause();
    holdBackKey([this] { OnBack(); });
}

void RecommdItem::buyPet() {
    logPageStep("宠物推荐购买页面", "10元购买");
    // The index is copied into the callback, so showing another pet before the payment lands does
    // not change which pet is raised.
    Purchase::pay(UiMgr::self->PetPanelTF->petSdk[PetI_].sdkId, [this, petI = PetI_] {
        logPageStep(Data::self->curChapterMode == ChapterMode::Main ? "闯关模式" : "无尽模式", "购买", "碧波鲤");
        buyPetBack(petI);
    });
}

void RecommdItem::buyPetBack(int petI) {
    BattleRefresh::raiseBoughtPet(petI);
    Purchase::showRewards({{achieveType::Pet, 1, petI}});
    hide();
}

}  // namespace ember
