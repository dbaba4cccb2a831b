#pragma once

#include <functional>
#include <string>

#include "engine/base/PerGame.h"
#include "services/ads/AdDetail.h"

/// Keeps each pool stocked with loaded units, and counts the plays that the SDK reports.
namespace ember::NAdModule::LoaderManager {

/// Raised for each unit just before its load is requested.
inline Static<std::function<void(AdType, const AdDetail&)>> LoadAdEvent;
/// Raised with each line of `notifyLog`.
inline Static<std::function<void(const std::string&)>> LogEvent;

void startInit();
/// One attempt to fill the pool. `tag` names what led to it, for the log.
void startLoad(AdType pool, std::string_view tag);

/// The ready unit that pays best; empty when there is none.
AdUnit getReadyAd(AdType pool);
void removeReady(AdType pool, const AdUnit& unit);

void notifyLog(const std::string& message);

}  // namespace ember::NAdModule::LoaderManager
