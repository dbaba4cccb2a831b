/*
 * Lays JSON settings over a StandInSettings. with works on a copy and hands each member to set,
 * which picks the field by the key and converts the value; forPlayer sends the built-in JSON down
 * the same path. An unknown key or value ends in fail with the setting's name in the message, and
 * the settings that with was called on stay as they were.
 */
#include "desktop/android/StandInSettings.h"

#include "engine/base/Console.h"
#include "engine/base/Strings.h"

namespace ember {
namespace {

/// Each offer comes up once a run at most, and none before the title screen has been left.
constexpr const char* playerSettings = R"({
    "payment": "ask",
    "login": "ask",
    "videoSeconds": 3,
    "switches": {
        "ShowBannerPlayer1": "1", "ShowBannerPlayer2": "1", "ShowBannerPet": "1", "ShowBannerVIP0": "1",
        "ShowBtUI": "1",
        "ShowGiftsbox": "0_2_15_1,1_4_20_1",
        "DoubleGiftBox": "1_3_10_1",
        "DeadGiftBox": "100_20_1",
        "SpecialGiftBox": "0_2_1_25,1_1_1_20"
    },
    "giftCodes": {"EMBERWING": ["1_1_50", "1_2_2000", "1_3_3"]}
})";

/// `names` are in the order of the enumerators.
template <class Enum>
Enum choice(const Json& value, const Table<std::string>& names) {
    // The position in `names` is cast straight to the enumerator, so "never" at index 2 becomes
    // Outcome::Never. Reordering either side alone would silently change meanings. A shorter list
    // shuts out the last enumerators, which is how "ask" is refused for video and adLoad.
    const int index = names.indexOf(value.asString());
    if (index < 0) fail(concat("it is one of ", Json::array({names.begin(), names.end()}).dump()));
    return static_cast<Enum>(index);
}

Table<std::string> textsOf(const Json& list) {
    Table<std::string> texts;
    for (const Json& item : list.items()) texts.push_back(item.asString());
    return texts;
}

}  // namespace

Json StandInSettings::oneVideoUnit() {
    // The text is fixed, so the parse goes unchecked; an edit must keep it valid JSON.
    return *Json::parse(
        R"({"status": 1, "data": [{"pool_type": 1, "ad_detail": ["local|emberwing|none|video|1|999|1"]}]})");
}

StandInSettings StandInSettings::forPlayer() {
    // Settings that the JSON does not name keep their defaults, such as a video outcome of
    // Success.
    return StandInSettings().with(*Json::parse(playerSettings));
}

StandInSettings StandInSettings::with(const Json& changes) const {
    StandInSettings settings = *this;
    // Null stands for no changes.
    if (changes.isNull()) return settings;
    for (const auto& [key, value] : changes.members()) {
        try {
            settings.set(key, value);
        } catch (const std::exception& problem) {
            fail(concat("the Android stand-in's setting \"", key, "\": ", problem.what()));
        }
    }
    return settings;
}

// switches and giftCodes are replaced as a whole, not merged: giving {"giftCodes": {}} over the
// player's settings removes EMBERWING.
void StandInSettings::set(std::string_view key, const Json& value) {
    if (key == "payment" || key == "login") {
        (key == "payment" ? payment : login) = choice<Outcome>(value, {"success", "failure", "never", "ask"});
    } else if (key == "video" || key == "adLoad") {
        (key == "video" ? video : adLoad) = choice<Outcome>(value, {"success", "failure", "never"});
    } else if (key == "videoSeconds") {
        videoSeconds = value.asDouble();
    } else if (key == "specialUser") {
        specialUser = value.asBool();
    } else if (key == "channelId") {
        channelId = value.asString();
    } else if (key == "network") {
        network = choice<Reachability>(value, {"none", "mobile", "wifi"});
    } else if (key == "switches" || key == "giftCodes") {
        (key == "switches" ? switches : giftCodes) = Json::object(value.members());
    } else if (key == "adConfig") {
        adConfig = value;
    } else if (key == "failingCalls") {
        failingCalls = textsOf(value);
    } else {
        fail("there is no such setting");
    }
}

}  // namespace ember
