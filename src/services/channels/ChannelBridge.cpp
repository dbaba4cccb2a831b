/*
 * Connects the game to a store's Java SDK when the build is for that store. Creating a component
 * runs its SetInit, which goes through ChannelBridge::open, and only a successful open leads to
 * the SDK's "init" call. The class that open stores is then used by the later calls.
 */
#include "services/channels/ChannelBridge.h"

#include "core/state/Data.h"
#include "engine/base/Console.h"
#include "engine/scene/Registry.h"
#include "services/SdkClasses.h"

namespace ember {

REGISTER_COMPONENT(_360SDKMgr)
REGISTER_COMPONENT(BaiDuSDKMgr)
REGISTER_COMPONENT(AnZhiSDKMgr)

bool ChannelBridge::open(ChannelType channel, std::string_view className) {
    // For another channel mJavaClass is left empty, so the result is false both for the wrong
    // channel and for an SDK class that is not there.
    if (Data::self->channelType == channel) mJavaClass = AndroidClass(className);
    return static_cast<bool>(mJavaClass);
}

void _360SDKMgr::onCreate() {
    self = this;
    SetInit();
}

void _360SDKMgr::SetInit() {
    if (!open(ChannelType::_360, SdkClasses::channel360)) return;
    Console::log("360SDK Initialize");
    mJavaClass.call("init", Android::activity);
}

// Needs no channel test of its own, since mJavaClass is filled only by a successful open.
void _360SDKMgr::isLandScapeLogin(bool isAcrossScreen) const {
    mJavaClass.tell("isLandScapeLogin", isAcrossScreen);
}

void BaiDuSDKMgr::onCreate() {
    self = this;
    SetInit();
}

void BaiDuSDKMgr::SetInit() {
    if (!open(ChannelType::BaiDu, SdkClasses::channelBaiDu)) return;
    Console::log("BaiDuSDK Initialize");
    mJavaClass.call("init", Android::activity, true);
}

void BaiDuSDKMgr::SetGamePause() const {
    mJavaClass.tell("gamePause");
}

void AnZhiSDKMgr::SetInit() {
    if (open(ChannelType::AnZhi, SdkClasses::channelAnZhi)) mJavaClass.call("init", Android::activity);
}

}  // namespace ember
