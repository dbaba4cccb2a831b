/*
 * Translates the reward codes of server messages into goods. A counted code gives the stated
 * amount of one thing; the other known codes give what a pay point sells and ignore the amount. A
 * code in neither table grants nothing. Keep the tables free of common codes, because `grant`
 * looks in both.
 */
#include "services/center/RewardCodes.h"

#include <map>

#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "services/payment/Goods.h"
#include "services/payment/PayPoint.h"
#include "store/offers/GiftPanel.h"

namespace ember {
namespace {

// A code listed here can also be taken back, since `SetAddData` takes only where `usesAmount`
// holds.
const std::map<int, achieveType> countedCodes = {
    {1, achieveType::Diamond},  {2, achieveType::Coin},     {3, achieveType::Shield},
    {19, achieveType::PetFood}, {20, achieveType::Feather},
};

/// The other codes give what a pay point sells.
const std::map<int, int> payPointOfCode = {
    {4, PayPoint::vip2},         {5, PayPoint::vip3},     {7, PayPoint::hero1},        {9, PayPoint::vip1},
    {10, PayPoint::wing1},       {11, PayPoint::wing2},   {12, PayPoint::wing3},       {13, PayPoint::wing4},
    {14, PayPoint::pet0},        {15, PayPoint::pet1},    {16, PayPoint::pet2},        {17, PayPoint::pet3},
    {18, PayPoint::pet4},        {21, PayPoint::allPets}, {22, PayPoint::hero1Bundle}, {28, PayPoint::hero2},
    {29, PayPoint::hero2Bundle},
};

/// The two upper privileges bring the VIP panel's own amounts, and hero 0 puts their wing on.
void grantVip(int payPoint) {
    // `vip2` gives index 0 and `vip3` index 1, so the two constants must follow each other.
    const auto& offer = UiMgr::self->giftPanel->vipItem[payPoint - PayPoint::vip2];
    // A copy, so the panel's amounts change this one grant and not the pay point's goods.
    Goods::Items items = Goods::of(payPoint);
    for (AchiveItemPro& item : items) {
        if (item.actype == achieveType::Coin) item.achNum = offer.CoinNum;
        if (item.actype == achieveType::Diamond) item.achNum = offer.DiamondNum;
        if (item.actype == achieveType::Wing) Data::self->savePlayers[0].normalWingI = item.id;
    }
    Goods::grant(items);
}

}  // namespace

bool RewardCodes::usesAmount(int code) {
    return countedCodes.contains(code);
}

bool RewardCodes::isWorthAnything(int code, int amount) {
    // Code 2 with amount 0 is worthless, while code 7 with amount 0 still brings its hero.
    return usesAmount(code) ? amount > 0 : payPointOfCode.contains(code);
}

void RewardCodes::grant(int code, int amount) {
    if (usesAmount(code)) Goods::grant({{countedCodes.at(code), amount}});
    if (!payPointOfCode.contains(code)) return;

    const int payPoint = payPointOfCode.at(code);
    // `vip1` takes the plain path, as `grantVip` is only meant for the two upper levels.
    if (payPoint == PayPoint::vip2 || payPoint == PayPoint::vip3) {
        grantVip(payPoint);
    } else {
        Goods::grant(Goods::of(payPoint));
    }
    Goods::grantPrivilege(payPoint);
}

}  // namespace ember
