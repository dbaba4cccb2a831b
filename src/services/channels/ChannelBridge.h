#pragma once

#include "core/state/Modes.h"
#include "engine/platform/Android.h"
#include "engine/scene/Component.h"

namespace ember {

/// The base of a bridge to one app store's own SDK. In a build for any other channel it does nothing.
class ChannelBridge : public Component {
protected:
    /// Whether the build is for `channel` and has that SDK.
    bool open(ChannelType channel, std::string_view className);

    AndroidClass mJavaClass;
};

class _360SDKMgr : public ChannelBridge {
public:
    static inline Ref<_360SDKMgr> self;

    void onCreate() override;
    void SetInit();
    void isLandScapeLogin(bool isAcrossScreen) const;
};

class BaiDuSDKMgr : public ChannelBridge {
public:
    static inline Ref<BaiDuSDKMgr> self;

    void onCreate() override;
    void SetInit();
    void SetGamePause() const;
};

class AnZhiSDKMgr : public ChannelBridge {
public:
    void onCreate() override { SetInit(); }
    void SetInit();
};

}  // namespace ember
