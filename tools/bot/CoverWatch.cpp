/*
 * Holds the battle time of each step against what covered the HUD when the step before it ended.
 */
#include "bot/CoverWatch.h"

#include "core/time/TimeScaleTool.h"
#include "core/ui/BattleCover.h"
#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "engine/scene/Object.h"

namespace ember {

std::optional<std::string> CoverWatch::afterStep() {
    // A game that starts again owes nothing to what covered the last one.
    if (Clock::frameCount() <= lastFrame_) coveredBy_.clear();
    lastFrame_ = Clock::frameCount();

    std::optional<std::string> breach;
    // Judged before the cover is looked up anew, so a step in which a cover first appears is no
    // breach, but the next one with battle time is.
    if (!coveredBy_.empty() && Clock::deltaTime() > 0) {
        ++breachCount_;
        breach = concat("the battle ran for ", Clock::deltaTime(), " s under ", coveredBy_, ", with ",
                        TimeScaleTool::pauseNum(), " pauses");
    }
    const Ref<Object> cover = BattleCover::cover();
    coveredBy_ = cover ? cover->path() : "";
    if (cover) ++coveredSteps_;
    return breach;
}

}  // namespace ember
