#pragma once

#include <string>

#include "services/ads/AdDetail.h"

namespace ember::NAdModule {

/// Fetches and parses the advert configuration, and counts each day's plays.
class AdHelper {
public:
    static AdHelper& Instance();

    /// Asks the SDK; an empty answer falls back on the last one, then on the package's. Three requests a run at most.
    void LoadADConfig();
    /// Fills the pools and starts the loaders.
    static void ParseADConfig(const Json& config);

    static std::string GetDayKey();
    static std::string GetUniqueKey(const AdDetail& unit);
    static int GetPushItemAlreadyPlayTimesToday(const AdDetail& unit);
    static void AddPushItemAlreadyPlayTimesToday(const AdDetail& unit);
    static bool isPushItemHasPlayTimeToday(const AdDetail& unit);
    static int GetAdPlayedTimesToDayAtPosition(int position);
    static void AddAdPlayedTimesToDayAtPosition(int position);

private:
    void onConfigText(const std::string& answer);
    static void reportConfigProblem(const std::string& message);

    int mAdReloadTimes = 0;
};

}  // namespace ember::NAdModule
