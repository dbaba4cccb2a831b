#pragma once

#include <string>
#include <vector>

namespace ember {

/// Watches, step by step, the rule that the battle's time stands still while something that takes touches stands over
/// the HUD. What covers the HUD at the end of a step decides the next one, so a step with battle time after a covered
/// step is a breach.
class CoverWatch {
public:
    /// Call after every step of the game.
    void afterStep();
    /// One line for each of the first few breaches, and one for how many there were if there were more.
    std::vector<std::string> breaches() const;
    int breachCount() const { return breachCount_; }
    /// Steps that ended with something over the HUD: how much the rule was put to the test.
    int coveredSteps() const { return coveredSteps_; }

private:
    std::string coveredBy_;  // empty if nothing covered the HUD when the last step ended
    std::vector<std::string> breaches_;
    int breachCount_ = 0;
    int coveredSteps_ = 0;
};

}  // namespace ember
