/*
 * Routes each line to the SDK's log or the console; only the console keeps errors apart.
 */
#include "services/ads/bridge/LogHelper.h"

#include "engine/base/Console.h"
#include "services/ads/bridge/Plat.h"

namespace ember::NAdModule {

void LogHelper::write(const std::string& line, bool isError) {
    if (useSDKLog) return PlatManager::CurrentPlat().log(line);
    isError ? Console::error(line) : Console::log(line);
}

}  // namespace ember::NAdModule
