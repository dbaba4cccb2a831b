/*
 * Carries out the game center's answers about rewards, take-backs, gift codes and discounts. Each
 * handler passes its text to `ServerMessage::read` and works on the parsed message in a lambda.
 * Item entries become a `Reward` in `readReward`, and all of these go through `SetAddData`, which
 * holds the rules on signs and take-backs. A discount gives its goods only from the callback of
 * the purchase.
 */
#include "services/center/QuorvelSDKCallback.h"

#include "core/state/Data.h"
#include "core/ui/AchievePanel.h"
#include "core/ui/TipPanel.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "menus/title/Mail.h"
#include "menus/title/StartPanel.h"
#include "services/ServerMessage.h"
#include "services/center/RewardCodes.h"
#include "services/logs/Logment.h"
#include "services/payment/Payment.h"
#include "services/payment/ReadData.h"

namespace ember {
namespace {

// The first piece of an entry "type_code_amount".
constexpr std::string_view itemEntry = "1";
constexpr std::string_view chapterEntry = "3";
// Among chapter entries only "3_-1" has an effect; one that names a single chapter is ignored.
constexpr std::string_view allChapters = "-1";

bool isAccepted(const Json& message) {
    return ServerMessage::integerMember(message, "status") == 1;
}

Table<std::string> entriesOf(const Json& message) {
    return split(ServerMessage::textMember(message, "data"), ',');
}

void openAllChapters() {
    Data& data = *Data::self;
    data.savePassChapterI = Data::mainChapterCount - 1;
    data.SetCorrectDataWithChapterPass();
    // Saved last, so that the corrected chapter data is what gets stored.
    data.SetSaveData();
}

}  // namespace

REGISTER_COMPONENT(QuorvelSDKCallback)

std::optional<QuorvelSDKCallback::Reward> QuorvelSDKCallback::readReward(std::string_view entry) {
    const Table<std::string> pieces = ServerMessage::pieces(entry, 3);
    // Both numbers are parsed before the type is looked at. "1_2_50" becomes {2, 50}, while
    // "3_2_50" is parsed just the same and then yields nothing.
    const Reward reward{ServerMessage::integer(pieces[1]), ServerMessage::integer(pieces[2])};
    return pieces[0] == itemEntry ? std::optional(reward) : std::nullopt;
}

void QuorvelSDKCallback::SetAddData(Reward reward, bool isReduce) {
    const auto [code, amount] = reward;
    // Only a take-back takes, and it takes only amounts: anything else would come out as a grant. So a negative amount
    // is ignored wherever it stands, in a reward, a gift code or a take-back.
    const bool isCounted = RewardCodes::usesAmount(code);
    if ((isCounted && amount < 0) || (isReduce && !isCounted)) return;
    // Taking back 2 of code 3 passes on {3, -2}. The test above has already dropped negative
    // amounts, so the minus sign can't turn a take-back into a gift.
    AchievePanel::ShowKeyAchieve({code, isReduce ? -amount : amount});
    UiMgr::self->setFightingPower();
}

void QuorvelSDKCallback::giveUserReward(const std::string& text) {
    ServerMessage::read("giveUserReward", text, [](const Json& message) {
        if (!isAccepted(message)) return;
        for (const std::string& entry : entriesOf(message)) {
            if (const auto reward = readReward(entry)) SetAddData(*reward, false);
        }
    });
}

void QuorvelSDKCallback::reduceUserItems(const std::string& text) {
    // Unlike a reward message, this one holds a single entry under "value", and its status isn't
    // consulted.
    ServerMessage::read("reduceUserItems", text, [](const Json& message) {
        if (const auto reward = readReward(ServerMessage::textMember(message, "value"))) SetAddData(*reward, true);
    });
}

void QuorvelSDKCallback::getCdkeyBack(const std::string& text) {
    ServerMessage::read("getCdkeyBack", text, [](const Json& message) {
        const bool isRedeemed = isAccepted(message);
        if (isRedeemed) {
            for (const Json& element : ServerMessage::listMember(message, "data")) redeem(ServerMessage::text(element));
        }
        UiMgr::self->tipPanel->SetTip(isRedeemed ? "兑换成功！" : "兑换失败");
        // The answer comes some time after the request, when the title panel may no longer exist.
        if (UiMgr::self->startPanel) UiMgr::self->startPanel->CdKeyPanel->hide();
    });
}

void QuorvelSDKCallback::redeem(const std::string& element) {
    const Table<std::string> pieces = split(element, '_');
    // The dereference relies on the test in front of it: `readReward` gives a value for this type
    // only.
    if (pieces[0] == itemEntry) SetAddData(*readReward(element), false);
    // `split` promises no number of pieces, so a bare "3" must be caught before the second piece
    // is read.
    if (pieces[0] == chapterEntry && pieces.has(1) && pieces[1] == allChapters) openAllChapters();
}

void QuorvelSDKCallback::discount(const std::string& text) {
    ServerMessage::read("discount", text, [](const Json& message) {
        // All is checked before any money is taken.
        const int payPoint = ServerMessage::integerMember(message, "chargeId");
        if (!ReadData::self->DicData.contains(payPoint)) ServerMessage::reject(concat("no pay point ", payPoint));
        Table<Reward> goods;
        for (const std::string& entry : entriesOf(message)) {
            const auto reward = readReward(entry);
            // Entries of other types are passed over, whereas a worthless item turns down the
            // whole discount.
            if (!reward) continue;
            if (!RewardCodes::isWorthAnything((*reward)[0], (*reward)[1])) ServerMessage::reject("a good is worthless");
            goods.push_back(*reward);
        }
        if (goods.empty()) ServerMessage::reject("it names no goods");

        // The callback holds its own copies of the pay point and the goods, since the parsed
        // message and the locals may be gone by the time the purchase ends.
        Payment::self->SetBuy(payPoint, [payPoint, goods] {
            for (const Reward& reward : goods) SetAddData(reward, false);
            Logment::self->setCharge(ChargeLog(payPoint));
        });
    });
}

void QuorvelSDKCallback::GetNeverReadMailNum() {
    if (UiMgr::self->startPanel) UiMgr::self->startPanel->mail->SetUnReadMailTip();
}

}  // namespace ember
