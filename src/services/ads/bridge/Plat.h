#pragma once

#include <functional>
#include <string>

#include "services/ads/AdDetail.h"

namespace ember::NAdModule {

/// The ad module's only way to the ad SDK. The defaults are those of a platform that has none.
class IPlat {
public:
    using ConfigCallback = std::function<void(const std::string&)>;

    virtual ~IPlat() = default;

    /// Whether the SDK has that network for that kind of unit.
    virtual bool HasAdType(const std::string& /*platName*/, AdType /*type*/) { return false; }
    /// What comes of it arrives at `LoadEvents`, as it does for `LoadAd`. False if the SDK was not reached.
    virtual bool ShowAd(int /*position*/, AdType /*type*/, const AdDetail& /*item*/) { return false; }
    virtual void GetAdConfig(ConfigCallback /*callback*/) {}
    /// The configuration that was built into the package.
    virtual std::string GetDefaultAdConfig() { return {}; }
    virtual void LoadAd(AdType /*poolType*/, const AdUnits& /*units*/) {}
    virtual void setEventObjName(const std::string& /*name*/) {}

    virtual void SendNQLog(const std::string& /*plat*/, AdType /*type*/, int /*position*/,
                           const std::string& /*message*/, const std::string& /*unit*/) {}
    virtual void SendFirebaseLog(const std::string& /*category*/, const std::string& /*action*/) {}
    virtual void SendFacebookLog(const std::string& /*eventName*/, const std::string& /*data*/) {}
    virtual void log(const std::string& /*message*/) {}

    static Json ToJson(AdType poolType, const AdDetail& detail);
};

namespace PlatManager {

/// A shown unit leaves its ready list at once, rather than when its result arrives.
constexpr bool isCN = true;

IPlat& CurrentPlat();

}  // namespace PlatManager
}  // namespace ember::NAdModule
