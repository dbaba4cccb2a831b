/*
 * Sends the game's requests to the game center's Java class, which `Initialize` binds on Android
 * only. Some calls return their value at once. Others pass the name of the `QuorvelSDKCallback`
 * method that takes the answer later, so these strings must match the methods listed there.
 * `onCreate` has to bind the class before `onStart` asks for the switches and judges the channel.
 */
#include "services/center/QuorvelSDKMgr.h"

#include "core/state/Data.h"
#include "core/ui/TipPanel.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Registry.h"
#include "menus/title/StartPanel.h"
#include "services/SdkClasses.h"

namespace ember {
namespace {

// Never counts as a listed channel, even if `ChannelIDs` contains it.
constexpr std::string_view noChannel = "9999999";

// Five shields give "3_5"; 3 is also the shield's code in `RewardCodes`.
std::string shieldsOwned() {
    return concat("3_", Data::self->saveShieldNum);
}

}  // namespace

REGISTER_COMPONENT(QuorvelSDKMgr)

void QuorvelSDKMgr::onCreate() {
    self = this;
    // Keeps `self` and the bound class usable after a level change.
    object().keepAcrossLevels();
    Initialize();
}

void QuorvelSDKMgr::onStart() {
    getPacksList();
    // `UiMgr::self` must be set by now, which is why this isn't done in `onCreate`.
    UiMgr::self->isMobile = JudgeChannel();
}

void QuorvelSDKMgr::Initialize() {
    // Elsewhere `mJavaClass` stays unbound, and the methods that test it fall back to their
    // defaults.
    if (!Platform::isAndroid()) return;
    Console::log("Quorvelmanager Initialize");
    mJavaClass = AndroidClass(SdkClasses::gameCenter);
    if (mJavaClass) Console::log("Have Have Have!!!");
    mJavaClass.tell("initAPIT", Android::activity, appId, "");
}

void QuorvelSDKMgr::getPacksList() const {
    mJavaClass.tell("getPacksListT", "getPacksListBack");
}

const std::string& QuorvelSDKMgr::getChannelID() {
    // Only an ID that isn't empty is kept; after an empty answer the next call asks again.
    if (mJavaClass && channelId.empty()) channelId = mJavaClass.call("getChannelId").asString();
    return channelId;
}

bool QuorvelSDKMgr::JudgeChannel() {
    const std::string& id = getChannelID();
    return !id.empty() && id != noChannel && ChannelIDs.contains(id);
}

std::string QuorvelSDKMgr::GetUserId() const {
    // The row of asterisks is the same for every player without the SDK, so it can't serve as a
    // key.
    return mJavaClass ? mJavaClass.call("getUid").asString() : "******";
}

void QuorvelSDKMgr::updateNickName(const std::string& nickName) const {
    mJavaClass.tell("updateNickNameT", nickName, "updateNameBack");
}

void QuorvelSDKMgr::getCdKey(const std::string& giftCode) const {
    // Normally `getCdkeyBack` hides the panel. Without the SDK no answer comes, so it is hidden
    // here. This path needs the title panel to exist.
    if (!mJavaClass) return UiMgr::self->startPanel->CdKeyPanel->hide();
    mJavaClass.tell("getCDKeyT", giftCode, "getCdkeyBack");
}

void QuorvelSDKMgr::getAddRank(const std::string& type) const {
    mJavaClass.tell("getAddRankT", type, "getRankBack");
}

void QuorvelSDKMgr::setGameData(int score, int time, int distance, int deadRoadName, int otherScore,
                                int baseScore) const {
    mJavaClass.tell("uploadRankDataT", "");
    mJavaClass.tell("setGameScore", score);
    mJavaClass.tell("setGameTime", time);
    mJavaClass.tell("setGameDistance", distance);
    mJavaClass.tell("setGameDeadRoadName", deadRoadName);
    mJavaClass.tell("setGameOtherScore", otherScore);
    mJavaClass.tell("setGameBaseScore", baseScore);
}

void QuorvelSDKMgr::setActivityUI(int score, int dayCharge, int totalPrice, int level, const std::string& prop) const {
    mJavaClass.tell("setPlayerScore", score);
    mJavaClass.tell("setPlayerDayCharge", dayCharge);
    mJavaClass.tell("setPlayerTotalPrice", totalPrice);
    mJavaClass.tell("setPlayerLevel", level);
    mJavaClass.tell("setPlayerDropCount", prop);
}

void QuorvelSDKMgr::SetRefreshData(int score, int dayCharge, int totalPrice, int level) const {
    setActivityUI(score, dayCharge, totalPrice, level, shieldsOwned());
}

// Updates the shield count alone, in the same form in which `SetRefreshData` sends it along with
// the other figures.
void QuorvelSDKMgr::SetPlayerDropCount() const {
    mJavaClass.tell("setPlayerDropCount", shieldsOwned());
}

void QuorvelSDKMgr::getAcyivityUI() const {
    mJavaClass.tell("getAdPage");
}

void QuorvelSDKMgr::SetShowMail() const {
    mJavaClass.tell("getMailPage");
}

void QuorvelSDKMgr::SetShowActivityPage() const {
    // The Java call opens the page and tells whether it could. Without the SDK it isn't made, and
    // no tip appears.
    if (mJavaClass && !mJavaClass.call("getActivityPage").asBool()) UiMgr::self->tipPanel->SetTip("活动中心没有数据");
}

int QuorvelSDKMgr::GetUnReadMailNum() const {
    // -1 keeps a missing SDK apart from an empty mailbox, which gives 0.
    return mJavaClass ? mJavaClass.call("getNeverReadMailNum").asInt() : -1;
}

}  // namespace ember
