#include "desktop/android/StandInSettings.h"

namespace ember {

StandInSettings StandInSettings::forPlayer() {
    return {};
}

StandInSettings StandInSettings::with(const Json& changes) const {
    StandInSettings settings = *this;
    if (changes["payment"] == "failure") settings.payment = Outcome::Failure;
    if (changes["payment"] == "never") settings.payment = Outcome::Never;
    if (changes["specialUser"] == true) settings.specialUser = true;
    if (changes["switches"].isObject()) settings.switches = changes["switches"];
    return settings;
}

}  // namespace ember
