/*
 * Reads the revive gift box's settings from one text into static values that `DeadGiftBoxUI` uses.
 */
#include "store/gifts/DeadGiftBoxDataManager.h"

#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(DeadGiftBoxDataManager)

Ref<DeadGiftBoxDataManager> DeadGiftBoxDataManager::Instances() {
    return Object::findComponent<DeadGiftBoxDataManager>();
}

void DeadGiftBoxDataManager::AnalysisArgs(std::string_view args) {
    const Table<std::string> fields = split(args, '_');
    // Every field is parsed before either value is assigned. "50_7.5_3" sets `clickTimes` to 7.5
    // and `showTimes` to 3, while "x_7.5_3" is turned down, since the first field must be a number
    // too.
    const bool isComplete = fields.count() >= 3 && parseInt(fields[0]);
    const auto clicks = isComplete ? parseDouble(fields[1]) : std::nullopt;
    const auto shows = isComplete ? parseInt(fields[2]) : std::nullopt;
    if (!clicks || !shows) return Console::log(concat("DeadGiftBox: cannot read \"", args, '"'));
    clickTimes = *clicks;
    showTimes = *shows;
}

}  // namespace ember
