#pragma once

#include <string>

#include "services/ads/AdDetail.h"

namespace ember::NAdModule {

/// What a show request answers at once.
enum class AdStatus {
    VIP,         // interstitials are switched off for this player
    NO_ADVANCE,  // the interstitial's position has no cover parameter
    RATE_SKIP,
    NO_CONFIG,
    NO_READY,
    ERROR,    // the only status whose callback is never called
    PLAYING,  // it is being shown, or the pool is still locked by the last show
    PALY_TIMES_LIMIT,
    READY,  // in the editor, which plays nothing
};

struct AdRequest {
    int position = 0;
    AdType poolType = AdType::AD;
    // For banners.
    bool bottom = false;
    std::string bgColor;

    AdCallback callback;
};

/// The show gate: the rules by which a request is refused, and the way back from a shown advert to its caller.
namespace __InternalHelper {

void init();
/// A refusal calls the callback with false before it returns. A shown advert calls it when the SDK reports its result.
AdStatus showAd(const AdRequest& request);

/// The position at which the unit was last shown; 0 if it never was.
int getPos(std::string_view plat, std::string_view unit);
std::string getAdDetailKey(const AdDetail& unit);
bool VIP();

}  // namespace __InternalHelper
}  // namespace ember::NAdModule
