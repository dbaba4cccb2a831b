#include "services/sdk/ZELSDK.h"

#include "services/sdk/Interstitial.h"

namespace ember {

void ZELSDK::Init(std::shared_ptr<SDKCallback>) {}

void ZELSDK::ShowAdAndVideo(int position, AdResultCallback callback) {
    if (callback) callback(true, position < 0 ? PushType::Video : PushType::AD, AdPlayResultCode::成功, 0);
}

void showInterstitial(Interstitial placement) {
    ZELSDK::ShowAdAndVideo(static_cast<int>(placement), {});
}

}  // namespace ember
