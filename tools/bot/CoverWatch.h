#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ember {

/// Watches, step by step, the rule that the battle's time stands still while something that takes touches stands over
/// the HUD. What covers the HUD at the end of a step decides the next one, so a step with battle time after a covered
/// step is a breach.
class CoverWatch {
public:
    /// Call after every step of the game. Says how the step broke the rule, if it did.
    std::optional<std::string> afterStep();
    int breachCount() const { return breachCount_; }
    /// Steps that ended with something over the HUD: how much the rule was put to the test.
    int coveredSteps() const { return coveredSteps_; }

private:
    std::string coveredBy_;  // empty if nothing covered the HUD when the last step ended
    std::int64_t lastFrame_ = 0;
    int breachCount_ = 0;
    int coveredSteps_ = 0;
};

}  // namespace ember
