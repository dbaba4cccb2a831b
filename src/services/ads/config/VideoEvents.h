#pragma once

#include "services/ads/AdDetail.h"

/// Turns successful plays into milestone events for the analytics.
namespace ember::NAdModule::VideoEvents {

void sendEventLogs(AdType type);
/// Until the first midnight after the latest start.
bool isFirstDay();

}  // namespace ember::NAdModule::VideoEvents
