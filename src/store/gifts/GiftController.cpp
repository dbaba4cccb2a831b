/*
 * Picks an offer for the screen on top and opens its panel. `drawGift` walks the server's list of
 * orders in sequence, passing over those for other pages, bought gifts, used-up limits and lost
 * draws. `ShowGift` then applies the player's own conditions and may still show nothing.
 * `startIndex_` and `popCounts_` carry over from call to call, so later calls go on down the list.
 */
#include "store/gifts/GiftController.h"

#include "core/ui/UiMgr.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "services/center/QuorvelSDKCallback.h"
#include "store/offers/Chance.h"
#include "store/offers/OneVipPanel.h"
#include "store/offers/PackPanels.h"

namespace ember {
namespace {

const char* nameOf(GiftController::Gift gift) {
    // The names must stand in the order of the enum, because its value is the index.
    constexpr std::array names{"OneVipGift", "PetPack", "Player1PackGift", "Player2PackGift", "NONE"};
    return names.at(static_cast<std::size_t>(gift));
}

bool ownsAnyPet() {
    // The list must hold at least one level, since `std::ranges::max` needs a range that is not
    // empty.
    return std::ranges::max(Data::self->savePetLevels) > 0;
}

}  // namespace

REGISTER_COMPONENT(GiftController)

void GiftController::ShowGifts(bool isStart) {
    const Gift gift = drawGift(isStart);
    // Comes before `ShowGift`, so that the log tells of the walk first and then of what the
    // panel's conditions made of it.
    sayWalk();
    if (gift != Gift::NONE) ShowGift(gift);
}

GiftController::Gift GiftController::drawGift(bool isStart) {
    if (isStart) startIndex_ = 0;
    walk_.clear();  // what a walk that failed part way had noted
    // With no screen on the stack, the page is the one whose value is 0.
    const int page = static_cast<int>(UiMgr::self->UiPos.top().value_or(LogUiPos{}));
    note(concat("LogUiPos: ", page));
    const Table<QuorvelSDKCallback::Order>& orders = QuorvelSDKCallback::self()->showGifts;
    for (int i = startIndex_; i < orders.count(); ++i) {
        const auto [type, orderPage, chance, mostPops] = orders[i];
        note(concat("UiPos:", page));
        note(concat("two is:", orderPage));
        if (orderPage != page) continue;

        const Gift gift = GetGiftType(type);
        note(concat("giftType is:", nameOf(gift)));
        if (gift == Gift::NONE) continue;

        // Counted by gift, not by order. If two orders for one gift allow 1 and 3 pops, then after
        // one pop the first is passed over and the second can still win.
        int& pops = popCounts_[type];
        note(concat("popCounts[(int)giftType] is:", pops));
        note(concat("QuorvelSDKCallback.self.showGifts[i].four is:", mostPops));
        // The draw comes last, so an order that is already ruled out does not use one.
        if (GetIsBuiedGift(gift) || pops >= mostPops || !winsOfferDraw(chance)) continue;

        ++pops;
        // After a win at entry 2, a call without `isStart` begins at entry 3. A walk that finds
        // nothing leaves the index where it was.
        startIndex_ = i + 1;
        return gift;
    }
    return Gift::NONE;
}

void GiftController::sayWalk() {
    // A walk is logged only if it differs from the one before, so repeated calls with the same
    // outcome do not fill the log.
    if (walk_ != lastWalk_) {
        for (const std::string& line : walk_) Console::log(line);
    }
    lastWalk_ = std::exchange(walk_, {});
}

GiftController::Gift GiftController::GetGiftType(int index) {
    // Numbers outside the enum become `NONE`, which `drawGift` skips before it touches the pop
    // counts.
    return index >= 0 && index < static_cast<int>(Gift::NONE) ? static_cast<Gift>(index) : Gift::NONE;
}

// True keeps a gift out of the draw, which is why `NONE` falls through to true.
bool GiftController::GetIsBuiedGift(Gift giftType) {
    const Data& data = *Data::self;
    switch (giftType) {
        case Gift::OneVipGift: return data.isSaleBagBuyed;
        case Gift::PetPack:
            for (const int level : data.savePetLevels) note(concat("Data.self.savePetLevels is: ", level));
            note(concat("PetPack result:   ", ownsAnyPet() ? "True" : "False"));
            return ownsAnyPet();
        // Never ruled out here; `ShowGift` checks the level of hero 1 instead, after the pop has
        // been counted.
        case Gift::Player1PackGift: return false;
        case Gift::Player2PackGift: return data.isHeroBagBuyed;
        case Gift::NONE: break;
    }
    return true;
}

void GiftController::ShowGift(Gift giftType) {
    const Data& data = *Data::self;
    UiMgr& ui = *UiMgr::self;
    // Chapter 0 already counts as passed: -1 means a new player, who gets none of these offers,
    // and 0 does not.
    const bool isNewPlayer = data.savePassChapterI < 0;
    switch (giftType) {
        case Gift::OneVipGift:
            if (isNewPlayer || data.savePayNum > 0 || !ui.isShowBannerVIP0) return;
            ui.oneVipPanel->showOneVip(false);
            break;
        case Gift::PetPack:
            Console::log(concat("PetPack Pass chapter:", data.savePassChapterI));
            if (isNewPlayer || ownsAnyPet()) return;
            Console::log("PetPack is showed!");
            ui.petPackPanel->ShowPetBag();
            break;
        case Gift::Player1PackGift:
            Console::log(concat("savePassChapterI is:", data.savePassChapterI));
            if (isNewPlayer || data.savePlayers[1].level > 0) return;
            Console::log("flameBag is already in!!");
            ui.player1PackPanel->show();
            break;
        case Gift::Player2PackGift:
            if (isNewPlayer || data.isHeroBagBuyed || data.savePlayers[2].level > 0) return;
            ui.player2PackPanel->show();
            break;
        case Gift::NONE: return;
    }
    // Reached only when a panel has been opened, as each refusal above returns first and leaves
    // the flag alone.
    ui.isShowedGiftServerControl = true;
}

}  // namespace ember
