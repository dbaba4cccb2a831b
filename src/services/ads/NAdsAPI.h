#pragma once

#include <string>

#include "engine/base/PerGame.h"
#include "engine/platform/SystemTime.h"
#include "services/ads/ShowGate.h"

/// The ad module's entry.
namespace ember::NAdModule::NAdsAPI {

/// The master switch: while it is set, every request ends in `ERROR`.
inline Static<bool> closeAds{false};

void InitSDK();

/// A rewarded video for a negative position, else an interstitial. There is no time-out: a shown advert whose result
/// the SDK never reports is never answered.
AdStatus ShowAd(int position, AdCallback callback);
AdStatus ShowBanner(int position, const std::string& bgColor_argb, bool bottom, AdCallback callback);
/// A rewarded video whose outcome goes to the SDK's charge dialog; one that cannot be shown is an error to it.
void ShowChargeVideo();

/// The server's time once a configuration has carried it, so that setting the device's clock brings no new day.
DateTime Now();
void Now(DateTime serverTime);
/// The date of the latest start.
DateTime FirstInitTime();
void FirstInitTime(DateTime time);

}  // namespace ember::NAdModule::NAdsAPI
