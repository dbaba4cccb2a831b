/*
 * Keeps integers by key in a map that is read from one JSON file on first use and written back
 * whole. Each change is saved at once, and a repeating timer and the pause callback of `Handler`
 * save as well. With the custom saver off, reads and writes of values go to the preferences.
 */
#include "services/ads/config/DataHelper.h"

#include <algorithm>
#include <optional>

#include "engine/base/Console.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "services/JsonExtension.h"
#include "services/ads/bridge/Handler.h"
#include "services/ads/config/AdHelper.h"

namespace ember::NAdModule {
namespace {

constexpr const char* lastDayPreference = "ads__last_day";
constexpr int autoSaveMilliseconds = 30'000;

// No value means not loaded yet, which `load` and `save` tell apart from a loaded but empty map.
Static<std::optional<DataHelper::Map>> configMap;

}  // namespace

int DataHelper::GetInt(const std::string& key, int def) {
    if (!USE_CUSTOM_SAVER) return Prefs::getInt(key, def);
    const auto stored = getMap().find(key);
    // `def` stands in for a missing key only: a stored "abc" reads as 0 even if `def` is 3.
    return stored == getMap().end() ? def : parseInt(stored->second).value_or(0);
}

void DataHelper::SetInt(const std::string& key, int value) {
    if (!USE_CUSTOM_SAVER) return Prefs::setInt(key, value);
    getMap()[key] = concat(value);
    save();
}

int DataHelper::GetCount(const std::string& key) {
    return std::max(GetInt(key), 0);
}

int DataHelper::raise(const std::string& key) {
    // A stored -5 counts as 0 and so becomes 1, while the largest int stays as it is instead of
    // overflowing.
    const int value = saturatingAdd(GetCount(key), 1);
    SetInt(key, value);
    return value;
}

void DataHelper::load() {
    if (configMap->has_value()) return;
    Map& map = configMap->emplace();

    const std::string lastDay = Prefs::getString(lastDayPreference), today = AdHelper::GetDayKey();
    // On the first run `lastDay` is empty, and searching for an empty text succeeds in every key,
    // so without this check all would be dropped.
    const bool isNewDay = !lastDay.empty() && lastDay != today;
    if (const Json stored = JsonExtension::parseOrNull(Files::read(SAVER_PATH).value_or("")); stored.isObject()) {
        for (const auto& [key, value] : stored.members()) {
            if (isNewDay && key.find(lastDay) != std::string::npos) {
                Console::log("skip: " + key);
            } else {
                map[key] = JsonExtension::textOf(value);
            }
        }
    }
    Prefs::setString(lastDayPreference, today);
    GHandler::repeat(autoSaveMilliseconds, save);
}

void DataHelper::save() {
    if (!configMap->has_value()) return;
    Files::write(SAVER_PATH, Json::object({getMap().begin(), getMap().end()}).dump());
}

DataHelper::Map& DataHelper::getMap() {
    load();
    return configMap->value();
}

}  // namespace ember::NAdModule
