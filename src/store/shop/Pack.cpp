/*
 * Runs the tab for the hero bundle, whose goods and price come from the store's `Recommend` list.
 * A click asks, then pays, and a success is logged before `PayBuyPack` grants the goods. The
 * buttons are redrawn from the save data on every frame, so goods gained elsewhere show up without
 * a call.
 */
#include "store/shop/Pack.h"

#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/logs/Logment.h"
#include "store/purchase/BuyButtons.h"
#include "store/purchase/ChannelPrice.h"
#include "store/purchase/MenuRefresh.h"
#include "store/purchase/Purchase.h"
#include "store/shop/Recommend.h"
#include "store/shop/ShopPanel.h"

namespace ember {
namespace {

Recommend& goodsList() {
    return *UiMgr::self->shopPanel->recommend;
}

}  // namespace

REGISTER_COMPONENT_AS(Pack, "ShopPanel.Pack")

void Pack::onCreate() {
    PackBtn->onClick.addListener([this] { SetBuyPackItem(); });
}

void Pack::onEnable() {
    // Must come before `ShowBtn`, which reads the stored answer and so spares the SDK a question
    // on each frame.
    Purchase::refreshSpecialUser();
    ChannelPrice{goodsList().RecommendPrice[Recommend::bundle].sdkId}.writeTo(playerPackRMBText);
    ShowBtn();
}

void Pack::ShowBtn() {
    // Bound by position, so the order of the objects in the scene decides their roles.
    const auto& [boughtMark, buyStyle, whileOnSale, receiveStyle] = packBuyObjs;
    const bool isOwned = goodsList().goods().ownsAll();
    BuyButtons{buyStyle, receiveStyle}.showUnlessOwned(isOwned, boughtMark, UiMgr::self->isSpecialUser);
    whileOnSale->setActive(!isOwned);
    // The click handler does not look at ownership, so the button is locked here once all three
    // goods are owned.
    PackBtn->interactable = !isOwned;
}

void Pack::SetBuyPackItem() {
    UiSound::confirm();
    Purchase::confirm(concat("确认花费", goodsList().priceOf(Recommend::bundle), "元打包购买所有物品？"),
                      [this] { buyAllItem(goodsList().RecommendPrice[Recommend::bundle].sdkId); });
}

void Pack::buyAllItem(int payPoint) {
    logPageStep("赤霄礼包界面", "立即购买");
    Purchase::pay(payPoint, [this] {
        logSuccess("赤霄礼包界面");
        PayBuyPack();
    });
}

void Pack::logSuccess(const char* otherPage) {
    const UiMgr& ui = *UiMgr::self;
    // The map is tested first and wins if both flags are set.
    logPageStep(ui.isFromChapterSelect ? "选关界面"
                : ui.isFromSelectRole  ? "选人界面"
                                       : otherPage,
                "立即购买", "赤霄礼包");
}

void Pack::PayBuyPack() {
    const HeroSet set = goodsList().goods();
    // Both answers must be read before `unlockAll`, after which everything counts as owned. A
    // player who had the hero but not the pet keeps the hero on view and only gets the new pet
    // chosen.
    const bool isHeroNew = !set.ownsHero();
    const bool isPetNew = !set.ownsPet();
    set.unlockAll();
    MenuRefresh::markOwnedWings();
    if (isHeroNew) MenuRefresh::turnToHeroUnlessTeaching(set.hero);
    if (isPetNew) MenuRefresh::choosePet(set.pet);
    Purchase::showRewards({set.heroReward(), set.wingReward(), set.petReward()});
}

}  // namespace ember
