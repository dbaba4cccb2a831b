#pragma once

#include <functional>
#include <memory>

namespace ember {

class SDKCallback;

enum class PushType { AD = 0, Video = 1, ZELWall = 3 };
enum class AdPlayResultCode { 成功, VIP跳过, CD, 上限, 其他广告播放中, 无数据, 跳过, 未知 };
using AdResultCallback = std::function<void(bool ok, PushType type, AdPlayResultCode code, int remainTime)>;

/// The facade through which the game starts the SDK modules and asks for adverts.
class ZELSDK {
public:
    static void Init(std::shared_ptr<SDKCallback> callback = nullptr);
    /// A negative position is a rewarded video, a positive one an interstitial.
    static void ShowAdAndVideo(int position, AdResultCallback callback);
};

}  // namespace ember
