// The part of QuorvelSDKCallback that applies the answer to the pack-list request. None of it is saved.

#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "services/FlagText.h"
#include "services/ServerMessage.h"
#include "services/center/QuorvelSDKCallback.h"
#include "services/center/QuorvelSDKMgr.h"
#include "store/gifts/DeadGiftBoxDataManager.h"

namespace ember {
namespace {

using ServerMessage::integer;

/// The one channel whose store always demands the strict price display.
constexpr std::string_view oppoChannel = "1142";

// By the server's numbers.
const Table<OfferBag> bags = {OfferBag::Green, OfferBag::Sale, OfferBag::Hero};
// An index into these tables is the number that the server sends, so the order of the entries is
// part of the protocol: giftId 1 is Sale and panelId 3 is Chapter. Reordering either table would
// turn on the wrong bags without any error.
const Table<OfferScreen> screens = {OfferScreen::Role, OfferScreen::Wing, OfferScreen::Pet, OfferScreen::Chapter};

}  // namespace

void QuorvelSDKCallback::getPacksListBack(const std::string& text) {
    if (text.empty()) return;
    ServerMessage::read("getPacksListBack", text, [this](const Json& message) {
        // Keeps an absent member (nullopt) apart from one that is present but empty. The steps
        // below differ on that: a banner counts both as off, while applyGiftOrders and
        // applyStrictDisplay log them differently.
        const auto valueOf = [&](std::string_view key) {
            const Json& value = message["param"][key];
            return value.isNull() ? std::nullopt : std::optional(ServerMessage::text(value));
        };
        UiMgr& ui = *UiMgr::self;
        // An empty optional never equals "1", so a banner that the answer leaves out is switched
        // off, whatever an earlier answer said.
        ui.isShowBannerPlayer1 = valueOf("ShowBannerPlayer1") == "1";
        ui.isShowBannerPlayer2 = valueOf("ShowBannerPlayer2") == "1";
        ui.isShowBannerPet = valueOf("ShowBannerPet") == "1";
        ui.isShowBannerVIP0 = valueOf("ShowBannerVIP0") == "1";
        applyGiftOrders(valueOf("ShowGiftsbox"));
        applyStrictDisplay(valueOf("ShowBtUI"));

        // Unlike the banners, these three texts act only when they hold something. An absent or
        // empty one leaves the earlier value in place.
        if (const std::string value = valueOf("DoubleGiftBox").value_or(""); !value.empty()) ui.DoubleGiftStr = value;
        if (const std::string value = valueOf("DeadGiftBox").value_or(""); !value.empty()) {
            DeadGiftBoxDataManager::GetArgs(value);
        }
        if (const std::string value = valueOf("SpecialGiftBox").value_or(""); !value.empty()) addGiftBoxes(value);
    });
}

void QuorvelSDKCallback::applyGiftOrders(const std::optional<std::string>& value) {
    if (!value) return;
    Console::log("Contains the gift config!!");
    if (value->empty()) return;
    Console::log("gift config is:" + *value);
    // Replaces the whole list, so orders from an earlier answer do not survive a new one. The
    // returns above keep the old list when the config is absent or empty.
    showGifts = GetOrders(*value);

    std::string listed;
    // The binding names each member of Order, so adding a member there stops this loop from
    // compiling until it is listed too.
    for (const auto& [one, two, three, four] : showGifts)
        listed += concat("(", one, ",", two, ",", three, ",", four, ")");
    Console::log("What is showGifts likes:" + listed);
}

// For "1_2_3,8_9,4_5_6_7" the result is two orders, 1-2-3 and 4-5-6-7. The middle part is too
// short and is dropped without affecting its neighbours.
Table<QuorvelSDKCallback::Order> QuorvelSDKCallback::GetOrders(std::string_view value) {
    Table<Order> orders;
    for (const std::string& part : split(value, ',')) {
        if (const auto order = GetOneOrder(part)) orders.push_back(*order);
    }
    return orders;
}

std::optional<QuorvelSDKCallback::Order> QuorvelSDKCallback::GetOneOrder(std::string_view part) {
    const Table<std::string> pieces = split(part, '_');
    if (pieces.count() < 3) return std::nullopt;
    Order order{integer(pieces[0]), integer(pieces[1]), integer(pieces[2])};
    // The fourth number is optional. With any count other than four, `four` stays as Order
    // initialises it.
    if (pieces.count() == 4) order.four = integer(pieces[3]);
    return order;
}

void QuorvelSDKCallback::applyStrictDisplay(const std::optional<std::string>& value) {
    // Without a usable value the strict display is the default. The early return can skip
    // oppoSpecialHandle, since that could only set the same flag to true.
    if (!value || value->empty()) {
        Console::log(value ? concat("Null,Null,Null", flagText(Data::isStrictUI)) : "has no server data now");
        Data::isStrictUI = true;
        return;
    }
    Data::isStrictUI = *value == "1";
    Console::log(concat("has strictUI config!", flagText(Data::isStrictUI)));
    // Has to follow the assignment above, because it overrides the server: on that channel a value
    // of "0" still ends as true.
    oppoSpecialHandle();
}

void QuorvelSDKCallback::oppoSpecialHandle() {
    if (QuorvelSDKMgr::self->getChannelID() == oppoChannel) Data::isStrictUI = true;
}

void QuorvelSDKCallback::addGiftBoxes(std::string_view value) {
    for (const std::string& entry : split(value, ',')) {
        const Table<std::string> pieces = ServerMessage::pieces(entry, 4);
        // The numbers are cast without a range check. setGiftBoxInfo turns them back into integers
        // and tests them before it uses them as indexes.
        allGiftBox.push_back({static_cast<giftType>(integer(pieces[0])), static_cast<giftShowPanel>(integer(pieces[1])),
                              integer(pieces[2]), integer(pieces[3])});
    }
    setGiftBoxInfo();
}

// Applies the entries in the order they were added, so the last one for a bag and screen decides
// the numbers. The entry "1_3_5_40" shows the Sale bag on the Chapter screen, with showMaxTimes 5
// and probability 40.
void QuorvelSDKCallback::setGiftBoxInfo() const {
    for (const giftDetail& detail : allGiftBox) {
        const int bagI = static_cast<int>(detail.giftId), screenI = static_cast<int>(detail.panelId);
        // An entry with a number outside the tables is skipped, and the rest still apply.
        if (!bags.has(bagI) || !screens.has(screenI)) continue;
        UiMgr::self->isShowBag.at(bags[bagI], screens[screenI]) = true;
        Data::BagRule& rule = Data::self->bagRules.at(bags[bagI], screens[screenI]);
        rule.showMaxTimes = detail.maxShowTimes;
        rule.probability = detail.probability;
    }
}

}  // namespace ember
