#pragma once

#include <functional>
#include <string>

#include "services/ResultReceiver.h"
#include "services/sdk/AdResult.h"

// The receivers that the facade offers for the answers to single requests.
namespace ember {

class ZELSDK_StringCallback : public ResultReceiver {
public:
    static Ref<ZELSDK_StringCallback> createCallback(std::string_view tag, Callback callback);
    /// It stays after its answer.
    static Ref<ZELSDK_StringCallback> createCallbackWithoutNoDestory(std::string_view tag, Callback callback);
};

class OnStringResult : public ResultReceiver {
public:
    static Ref<OnStringResult> createCallback(std::string_view tag, Callback callback);
};

/// Learns once whether the player shared.
class OnShareResult : public Component {
public:
    std::function<void(bool)> callback;

    void onCreate() override { object().keepAcrossLevels(); }

    void OnResult(const std::string& data);
    SCENE_MESSAGES(OnResult)
};

/// Hears how adverts ended. Each message is the `PushType`'s number; two of them add "_" and a value.
class OrvAdResultCallback : public Component {
public:
    std::function<void(bool ok, PushType type, AdPlayResultCode code, double value)> OnResultEvt;

    void onCreate() override { object().keepAcrossLevels(); }
    std::string toString() const;

    void OnSuccess(const std::string& data) { raise("OnSuccess", data, true, AdPlayResultCode::成功); }
    void OnVIPSkip(const std::string& data) { raise("OnSuccess", data, true, AdPlayResultCode::VIP跳过); }
    void OnFail(const std::string& data) { raise("OnFail", data, false, AdPlayResultCode::未知); }
    void OnSkip(const std::string& data) { raise("OnSkip", data, false, AdPlayResultCode::跳过); }
    void OnNoData(const std::string& data) { raise("OnNoData", data, false, AdPlayResultCode::无数据); }
    void OnPlaying(const std::string& data) { raise("OnPlaying", data, false, AdPlayResultCode::其他广告播放中); }
    void OnLimit(const std::string& data) { raise("OnLimit", data, false, AdPlayResultCode::上限); }
    /// With the seconds left.
    void OnCD(const std::string& data) { raiseWithValue("OnCD", data, false, AdPlayResultCode::CD); }
    /// With the reward.
    void OnZELWallReward(const std::string& data) {
        raiseWithValue("OnZELWallReward", data, true, AdPlayResultCode::成功);
    }
    SCENE_MESSAGES(OnSuccess, OnVIPSkip, OnFail, OnSkip, OnNoData, OnPlaying, OnLimit, OnCD, OnZELWallReward)

private:
    void raise(std::string_view name, const std::string& data, bool ok, AdPlayResultCode code) const;
    void raiseWithValue(std::string_view name, const std::string& data, bool ok, AdPlayResultCode code) const;
};

/// Hears how payments through the facade ended.
class OrvPayCallback : public Component {
public:
    std::function<void(const std::string& goodsId)> OnSuccessEvt;
    std::function<void(const std::string& goodsId, const std::string& message)> OnFailEvt;

    void onCreate() override { object().keepAcrossLevels(); }

    void OnSuccess(const std::string& goodsId);
    void OnFail(const std::string& data);
    SCENE_MESSAGES(OnSuccess, OnFail)
};

}  // namespace ember
