#pragma once

#include <map>
#include <string>

#include "engine/base/PerGame.h"

namespace ember::NAdModule {

/// The ad module's own store: one JSON file of integers as texts, which drops the last day's counters as it loads.
class DataHelper {
public:
    using Map = std::map<std::string, std::string>;

    static constexpr const char* SAVER_PATH = "configs/__sdk_ads.conf";
    /// When off, the values live in the preferences instead.
    static inline Static<bool> USE_CUSTOM_SAVER{true};

    /// 0 when the stored text is not an integer.
    static int GetInt(const std::string& key, int def = 0);
    /// Saves at once.
    static void SetInt(const std::string& key, int value);
    /// A count of plays, which an edited or damaged file may have put below 0: that reads as 0.
    static int GetCount(const std::string& key);
    /// Adds 1 to a count and gives the new value.
    static int raise(const std::string& key);

    /// Once a run; the first use does it too.
    static void load();
    /// Does nothing before the load, when it would replace the file with an empty one.
    static void save();
    static Map& getMap();
};

}  // namespace ember::NAdModule
