#include "bot/CoverWatch.h"

#include "core/time/TimeScaleTool.h"
#include "core/ui/BattleCover.h"
#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "engine/scene/Object.h"

namespace ember {
namespace {

constexpr int breachesKept = 10;

}  // namespace

void CoverWatch::afterStep() {
    if (!coveredBy_.empty() && Clock::deltaTime() > 0 && ++breachCount_ <= breachesKept) {
        breaches_.push_back(concat("step ", Clock::frameCount(), ": the battle ran for ", Clock::deltaTime(),
                                   " s under ", coveredBy_, ", with ", TimeScaleTool::pauseNum(), " pauses"));
    }
    const Ref<Object> cover = BattleCover::cover();
    coveredBy_ = cover ? cover->path() : "";
    if (cover) ++coveredSteps_;
}

std::vector<std::string> CoverWatch::breaches() const {
    std::vector<std::string> lines = breaches_;
    if (breachCount_ > breachesKept)
        lines.push_back(concat("the battle ran under a cover in ", breachCount_, " steps"));
    return lines;
}

}  // namespace ember
