/*
 * Counts how often each page is shown and tracks which one is on top. LogPage calls Add and Remove
 * as screens come and go, each change of the top page is passed to the payment SDK, and the counts
 * are sent when the application is paused.
 */
#include "services/logs/LogPageManager.h"

#include <algorithm>

#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/platform/Android.h"
#include "engine/platform/Network.h"
#include "engine/scene/Registry.h"
#include "services/SdkClasses.h"

namespace ember {

REGISTER_COMPONENT(LogPageManager)

void LogPageManager::onCreate() {
    object().keepAcrossLevels();
}

void LogPageManager::onApplicationPause(bool isPaused) {
    if (isPaused) SendPageShownLog();
}

void LogPageManager::Add(int page) {
    auto counted = std::ranges::find(caching, page, &std::pair<int, int>::first);
    if (counted == caching.end()) counted = caching.emplace(counted, page, 0);
    ++counted->second;
    pages.push_back(page);
    curTopPage(page);
}

void LogPageManager::Remove(int page) {
    // Takes out one showing only. With 3, 5, 3 open, removing 3 leaves 5, 3, and page 3 stays on
    // top.
    if (const auto oldest = std::ranges::find(pages, page); oldest != pages.end()) pages.erase(oldest);
    curTopPage(pages.empty() ? 0 : pages.back());
}

void LogPageManager::curTopPage(int page) {
    _curTopPage = page;
    SetMapId();
}

void LogPageManager::SetMapId() const {
    AndroidClass(SdkClasses::payment).tell("setMapid", _curTopPage);
}

void LogPageManager::SendPageShownLog() {
    constexpr int pageViewType = 10;
    // Offline, the counts stay in `caching` and go out with a later pause.
    if (caching.empty() || Network::reachability() == Reachability::None) return;

    std::string counts;
    // Taking the counts out starts the next period from zero. Two showings of page 3 and one of
    // page 5 become "3_2,5_1".
    for (const auto& [page, count] : std::exchange(caching, {})) {
        counts += concat(counts.empty() ? "" : ",", page, "_", count);
    }
    const AndroidClass log(SdkClasses::log);
    if (!log) return;
    const std::string record = Json::object({{"logid", pageViewType}, {"data", counts}}).dump();
    Console::log("界面展示日志:" + record);
    log.call("sendPageLogT", pageViewType, record, "");
}

}  // namespace ember
