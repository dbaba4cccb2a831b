/*
 * Sells the currency packs and answers questions about their prices. A click opens the treasure
 * bag or starts a payment, and a success goes from the pay point back to the table entry and on to
 * `ProcessData`, which credits, shows and saves the gain. All of it reads `CoinDiamondItems`,
 * whose order must match the entry bounds below.
 */
#include "store/shop/CoinDiamond.h"

#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/logs/Logment.h"
#include "services/payment/PayPoint.h"
#include "store/bags/TreasureBuyBag.h"
#include "store/purchase/ChannelPrice.h"
#include "store/purchase/Purchase.h"

namespace ember {
namespace {

// Both bounds are inclusive, and the entries below the first are the coin packs.
constexpr int firstDiamondEntry = 2;
constexpr int lastDiamondEntry = 4;

std::string logNameOf(int payPoint) {
    switch (payPoint) {
        case PayPoint::smallCoinPack: return "10000金币";
        case PayPoint::largeCoinPack: return "50000金币";
        case PayPoint::smallDiamondPack: return "50钻石";
        case PayPoint::mediumDiamondPack: return "150钻石";
        case PayPoint::largeDiamondPack: return "400钻石";
        default: return {};
    }
}

}  // namespace

REGISTER_COMPONENT_AS(CoinDiamond, "ShopPanel.CoinDiamond")

void CoinDiamond::onCreate() {
    // Captured by value in each listener, so the flag must hold its answer before this component
    // is created.
    const bool usesBag = UiMgr::self->isSpecialUser;
    for (int i = 0; i < object().childCount(); ++i) {
        // Children are found by name, not by position: with five children the names must be 0 to
        // 4, and the number is the entry that gets sold.
        object().findChild(concat(i))->get<Button>()->onClick.addListener(
            [this, usesBag, i] { usesBag ? UiMgr::self->treasureBuyBag->showTreasureBag(i) : CoinDiamondBuy(i); });
    }
}

void CoinDiamond::onStart() {
    ChannelPrice{PayPoint::smallCoinPack}.writeTo(coinRMBText);
    ChannelPrice{PayPoint::smallDiamondPack}.writeTo(diamondRMBText);
}

void CoinDiamond::CoinDiamondBuy(int i) {
    const int payPoint = CoinDiamondItems[i].sdkId;
    logPageStep("商城界面", logNameOf(payPoint));
    Purchase::pay(payPoint, [this, payPoint] { CoinDiamondBuyBack(payPoint); });
    UiSound::button(1);
}

void CoinDiamond::CoinDiamondBuyBack(int payPoint) {
    // Starts from the pay point, because `TopUp` credits packs through here too and has no entry
    // at hand. An unknown pay point gives -1 and grants nothing.
    if (const int i = entryOf(payPoint); i >= 0) ProcessData(i);
}

void CoinDiamond::ProcessData(int i) {
    const CoinDiamondClass& pack = CoinDiamondItems[i];
    const bool isCoin = pack.CoinDiamondType == CoinDiamondEnum::Coin;
    isCoin ? Data::self->addCoins(pack.GainNum) : Data::self->addDiamonds(pack.GainNum);
    Purchase::showRewards({{isCoin ? achieveType::Coin : achieveType::Diamond, pack.GainNum}});
    Data::self->SetSaveData();
}

int CoinDiamond::GetPayDiamondIndex(int amount) const {
    return CoinDiamondItems[smallestCovering(firstDiamondEntry, lastDiamondEntry, amount)].sdkId;
}

int CoinDiamond::GetPayCoinIndex(int amount) const {
    // Returns a position counted from 1, entry 0 giving 1 and entry 1 giving 2, whereas the
    // diamond counterpart returns a pay point.
    return smallestCovering(0, firstDiamondEntry - 1, amount) + 1;
}

int CoinDiamond::smallestCovering(int first, int last, int amount) const {
    // The first hit is the smallest pack only because gains rise within the range. With gains of
    // 50, 150 and 400, an amount of 120 passes over the first and takes the second; 500 finds none
    // and falls back to the last, which does not cover it.
    for (int i = first; i <= last; ++i) {
        if (CoinDiamondItems[i].GainNum >= amount) return i;
    }
    Console::log("找不到");
    return last;
}

std::array<int, 2> CoinDiamond::GetPriceOfGoods(int payPoint) const {
    const int i = entryOf(payPoint);
    if (i < 0) return {};
    const CoinDiamondClass& pack = CoinDiamondItems[i];
    return {pack.GainNum, Data::self->channelType == ChannelType::UUC ? pack.uucPriceNum : pack.PriceNum};
}

int CoinDiamond::entryOf(int payPoint) const {
    const auto found = std::ranges::find(CoinDiamondItems, payPoint, &CoinDiamondClass::sdkId);
    return found == CoinDiamondItems.end() ? -1 : static_cast<int>(found - CoinDiamondItems.begin());
}

}  // namespace ember
