/*
 * Plays the states of an `AnimationSet` on the objects below the animator. Enabling it binds the
 * joints and lists it for `advanceAll`, which lets the parameters choose a state, moves its time
 * on and writes the pose into the objects. `joints_` and `parameters_` follow the order of the
 * set's own lists, so an index found there fits here too. Joints are bound before the first pose,
 * because binding records the rest that poses are measured from.
 */
#include "engine/motion/Animator.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "engine/base/PerGame.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(Animator)

namespace {

struct ListedAnimators : std::vector<Ref<Animator>> {};

/// The shallowest of that name, so that a weapon or a wing in a hand cannot stand in for a joint.
Object* findJoint(Object& root, std::string_view name) {
    if (name == ".") return &root;
    // Grows while it is walked, level by level, which is why the loop goes by index.
    std::vector<Object*> queue = root.children();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Object* object = queue[i];
        if (object->name == name) return object;
        queue.insert(queue.end(), object->children().begin(), object->children().end());
    }
    return nullptr;
}

}  // namespace

void Animator::onLoaded() {
    for (const AnimationSet::Joint& joint : set().joints()) {
        if (!findJoint(object(), joint.name))
            fail(concat("a pose names '", joint.name, "', which is not below the animator"));
    }
}

const AnimationSet& Animator::set() {
    if (!states) fail("an animator needs states");
    parameters_.resize(states->parameterCount());
    return *states;
}

void Animator::bindJoints() {
    for (const AnimationSet::Joint& joint : set().joints()) {
        Object* found = findJoint(object(), joint.name);
        // A missing joint still takes a place, so that indices match the set's; `pose` skips it.
        joints_.push_back(found ? Joint{found, found->local(), found->isActive(), found->local()} : Joint{});
    }
}

void Animator::onEnable() {
    if (joints_.empty()) bindJoints();
    // Still true after a hide and show between two runs of `advanceAll`, so the animator is not
    // listed twice.
    if (!std::exchange(isListed_, true)) perGame<ListedAnimators>().emplace_back(this);
}

void Animator::onDisable() {
    std::ranges::fill(parameters_, 0);
    state_ = nullptr;
    hasPosed_ = false;
}

void Animator::setFloat(std::string_view parameter, double value) {
    const int index = set().parameterIndex(parameter);
    if (index < 0 || parameters_[index] == value) return;
    const bool wasAllowed = state_ && state_->isAllowedBy(parameters_);
    parameters_[index] = value;
    hasNewParameters_ = true;
    // Leaving a state and coming back within one step must play it again.
    if (wasAllowed && !state_->isAllowedBy(parameters_)) hasLeftState_ = true;
}

void Animator::setTrigger(std::string_view parameter) {
    const int index = set().parameterIndex(parameter);
    if (index < 0) return;
    parameters_[index] = 1;
    if (const AnimationState* selected = states->select(parameters_)) enter(*selected, 0);
    // Put back without setting `hasNewParameters_`, so the state just entered is kept until a
    // parameter changes.
    parameters_[index] = 0;
}

const AnimationState& Animator::stateNamed(std::string_view name) {
    const AnimationState* state = set().select(parameters_, name);
    if (!state) state = states->find(name);
    if (!state) fail(concat(object().path(), " has no animator state '", name, "'"));
    return *state;
}

void Animator::play(std::string_view stateName, double normalizedTime) {
    enter(stateNamed(stateName), normalizedTime);
}

void Animator::replay() {
    followParameters();
    enter(*state_, 0);
}

AnimatorStateInfo Animator::stateInfo() {
    followParameters();
    return {state_->name, normalizedTime_};
}

void Animator::followParameters() {
    if (state_ && !hasNewParameters_) return;
    const AnimationState* selected = set().select(parameters_);
    // If no state is allowed, the current one plays on; the first serves only when there is none
    // yet.
    if (!selected && !state_) selected = &states->first();
    if (selected && (selected != state_ || hasLeftState_)) enter(*selected, 0);
    hasNewParameters_ = false;
}

void Animator::enter(const AnimationState& state, double normalizedTime) {
    state_ = &state;
    normalizedTime_ = normalizedTime;
    hasNewParameters_ = hasLeftState_ = false;
    // The fade starts from where the joints are now, even halfway through another fade, so nothing
    // jumps. Before the first pose there is nothing to fade from.
    fadeLeft_ = hasPosed_ ? state.fadeSeconds : 0;
    for (Joint& joint : joints_) {
        if (joint.object) joint.fadeFrom = joint.object->local();
    }
}

void Animator::advance() {
    followParameters();
    const double seconds = speed * (isUnscaled ? Clock::unscaledDeltaTime() : Clock::deltaTime());
    // Tested before time moves on, so the step that passes the end still poses this state, and the
    // next one follows a step later.
    if (normalizedTime_ >= 1 && !state_->next.empty()) enter(stateNamed(state_->next), 0);
    normalizedTime_ += seconds / state_->seconds;
    // A negative speed plays backwards but must still use up the fade.
    fadeLeft_ = std::max(fadeLeft_ - std::abs(seconds), 0.0);
    pose();
}

void Animator::pose() {
    hasPosed_ = true;
    // Switching a joint runs callbacks, which may change the state.
    const AnimationState& state = *state_;
    const AnimationClip::Moment moment = state.clip.momentAt(normalizedTime_);
    // With a fade of 0.08 and 0.02 left, the share is 0.75 and the weight is the sine of 67.5
    // degrees, about 0.92.
    const double weight = fadeLeft_ > 0 ? eased(Ease::OutSine, 1 - fadeLeft_ / state.fadeSeconds) : 1;

    for (int i = 0; i < std::ssize(joints_); ++i) {
        const auto& [object, rest, isActiveAtRest, from] = joints_[i];
        if (!object) continue;
        const auto& [name, isKeyed, isSwitched] = states->joints()[i];
        const auto [channels, isActive] = state.clip.sample(moment, i);

        Placement placement = object->local();
        if (isKeyed[JointPose::Position]) {
            placement.position = lerp(from.position, rest.position + channels[JointPose::Position], weight);
        }
        if (isKeyed[JointPose::Rotation]) {
            const Quat posed = rest.rotation * Quat::fromEuler(channels[JointPose::Rotation]);
            placement.rotation = weight < 1 ? slerp(from.rotation, posed, weight) : posed;
        }
        if (isKeyed[JointPose::Scale])
            placement.scale = lerp(from.scale, rest.scale.scaled(channels[JointPose::Scale]), weight);
        object->setLocal(placement);
        // A state that says nothing about a switched joint brings back its activity at rest,
        // undoing what the state before it did.
        if (isSwitched) object->setActive(isActive.value_or(isActiveAtRest));
    }
}

void Animator::advanceAll() {
    auto& listed = perGame<ListedAnimators>();
    // By index, as callbacks may enable animators that join the list; those get their turn in this
    // pass too.
    for (std::size_t i = 0; i < listed.size(); ++i) {
        Animator* animator = listed[i].get();
        if (animator && animator->isLive()) guarded("Animator", [&] { animator->advance(); });
    }
    // Removal waits until the loop is over, and clearing `isListed_` lets `onEnable` list the
    // animator again.
    std::erase_if(listed, [](const Ref<Animator>& animator) {
        if (animator) animator->isListed_ = animator->isLive();
        return !animator || !animator->isListed_;
    });
}

}  // namespace ember
