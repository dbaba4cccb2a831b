#pragma once

#include "desktop/android/StandInSettings.h"
#include "engine/platform/Android.h"

namespace ember {

/// Plays the Android side on a desktop.
class AndroidStandIn : public AndroidSide {
public:
    explicit AndroidStandIn(StandInSettings settings) : settings(std::move(settings)) {}

    StandInSettings settings;

    bool hasClass(std::string_view /*className*/) const override { return true; }
    Json call(std::string_view className, std::string_view method, const Json::Items& arguments) override;
};

}  // namespace ember
