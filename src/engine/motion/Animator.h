#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/AnimationSet.h"
#include "engine/scene/Fields.h"

namespace ember {

/// Which state an animator is in, and how far.
struct AnimatorStateInfo {
    /// Valid for as long as the program runs.
    std::string_view name;
    /// 1 at the end of the clip; it runs on from there, whether the clip loops or not.
    double normalizedTime = 0;

    bool isName(std::string_view stateName) const { return name == stateName; }
    bool hasEnded(std::string_view stateName) const { return isName(stateName) && normalizedTime >= 1; }
};

/// Poses the objects below it. Its parameters, all 0 at first, select the state that plays (docs/scene-data.md).
/// Hiding it clears them, so a reused object starts afresh.
class Animator final : public Component {
public:
    Shared<AnimationSet> states;
    double speed = 1;
    bool isUnscaled = false;
    SCENE_FIELDS(states, speed, isUnscaled)

    // A parameter that no state asks for is ignored.
    void setInteger(std::string_view parameter, int value) { setFloat(parameter, value); }
    void setBool(std::string_view parameter, bool value) { setFloat(parameter, value ? 1 : 0); }
    void setFloat(std::string_view parameter, double value);
    /// True for just long enough to select a state, which starts over if it is playing already.
    void setTrigger(std::string_view parameter);

    /// Plays the state from that time until a parameter changes. Fails for an unknown name.
    void play(std::string_view stateName, double normalizedTime = 0);
    /// Plays the current state from its start.
    void replay();
    /// Already reflects the parameters set so far.
    AnimatorStateInfo stateInfo();

    void onLoaded() override;
    void onEnable() override;
    void onDisable() override;

    /// Called by `Engine` alone.
    static void advanceAll();

private:
    struct Joint {
        Ref<Object> object;
        Placement rest;
        bool isActiveAtRest;
        Placement fadeFrom;
    };

    const AnimationSet& set();
    const AnimationState& stateNamed(std::string_view name);
    void bindJoints();
    void followParameters();
    void enter(const AnimationState& state, double normalizedTime);
    void advance();
    void pose();

    std::vector<Joint> joints_;
    std::vector<double> parameters_;
    const AnimationState* state_ = nullptr;
    double normalizedTime_ = 0;
    double fadeLeft_ = 0;
    bool hasNewParameters_ = false;
    bool hasLeftState_ = false;
    bool hasPosed_ = false;
    bool isListed_ = false;
};

}  // namespace ember
