/*
 * Keeps the latest banner request so that a banner which loads later can still be shown for it.
 * NAdsAPI::ShowBanner stores the request, and onBannerLoaded sends it through ShowBanner again.
 */
#pragma once

#include <optional>

#include "engine/base/PerGame.h"
#include "services/ads/NAdsAPI.h"

namespace ember::NAdModule {

/// Remembers the last banner request, to repeat it whenever a banner has loaded.
class BannerController {
public:
    static inline Static<bool> autoShowWhenLoaded{true};
    static inline Static<AdUnit> mCurrentBannerItem;

    static bool isBannerShowRequest() { return lastRequest_->has_value(); }
    static void request(const AdRequest& request) { lastRequest_ = request; }
    static void doCheckReplace(const AdUnit& shown) { mCurrentBannerItem = shown; }

    static void onBannerLoaded() {
        if (!isBannerShowRequest() || !autoShowWhenLoaded) return;
        // Copied, because ShowBanner overwrites the stored request while it runs.
        const AdRequest last = lastRequest_->value();
        NAdsAPI::ShowBanner(last.position, last.bgColor, last.bottom, last.callback);
    }

private:
    static inline Static<std::optional<AdRequest>> lastRequest_;
};

}  // namespace ember::NAdModule
