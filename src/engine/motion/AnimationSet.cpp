/*
 * Turns scene data into animation states, then tells which state a set of parameters allows and
 * how far a joint is from its rest at a moment of a clip. Loading adds to shared lists of joints
 * and parameters, and their indices stand in for names in poses and conditions. Clips are built
 * only after the last state is read, since every pose needs an entry for every joint. To play one,
 * get a moment from `momentAt` and pass it to `sample` for each joint.
 */
#include "engine/motion/AnimationSet.h"

#include <algorithm>

#include "engine/motion/Spline.h"
#include "engine/scene/Fields.h"

namespace ember {
namespace {

/// A field that is read by hand afterwards.
struct ReadLater {
    void load(const FieldSource&) {}
};

struct StateData {
    std::string name;
    ReadLater when, poses;
    double seconds = 1;
    double fade = 0.08;
    bool loop = false;
    std::string next;
    SCENE_FIELDS(name, when, poses, seconds, fade, loop, next)
};

/// One number or three.
struct Scale {
    Vec3 value;
    void load(const FieldSource& source) {
        if (!source.json().isNumber()) return loadValue(value, source);
        value = Vec3::one * source.json().asDouble();
    }
};

// Each field stays empty unless the data gives it, which is how `loadJointPose` knows what to mark
// as keyed.
struct JointData {
    std::optional<Vec3> position, rotation;
    std::optional<Scale> scale;
    std::optional<bool> active;
    SCENE_FIELDS(position, rotation, scale, active)
};

const Json::Members& membersOf(const FieldSource& source) {
    if (!source.json().isObject()) source.reject("must be an object");
    return source.json().members();
}

/// The harmonic mean of two slopes, which keeps a curve from overshooting; flat at a turning point.
double slopeBetween(double before, double after) {
    // Slopes 1 and 3 give 6 / 4 = 1.5. A positive product also means that the sum is not 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

AnimationClip::AnimationClip(std::vector<Pose> poses, int jointCount, bool isLooping)
    : poses_(std::move(poses)), isLooping_(isLooping) {
    // `momentAt` and `sample` need at least one pose, so a state without poses gets one that
    // leaves every joint at its rest.
    if (poses_.empty()) poses_.emplace_back();
    // Poses read early may know fewer joints than later ones. They are filled up before `slopesAt`
    // compares neighbours by joint index.
    for (Pose& pose : poses_) pose.joints.resize(jointCount);
    for (int pose = 0; pose < std::ssize(poses_); ++pose) {
        auto& slopes = slopes_.emplace_back();
        for (int joint = 0; joint < jointCount; ++joint) slopes.push_back(slopesAt(pose, joint));
    }
}

// Time between two poses as a share of the clip. Going to the same or an earlier pose passes the
// end of the loop: from 0.75 to 0 it is 0 - 0.75 + 1 = 0.25.
double AnimationClip::span(int from, int to) const {
    return poses_[to].at - poses_[from].at + (to <= from ? 1 : 0);
}

AnimationClip::Slopes AnimationClip::slopesAt(int pose, int joint) const {
    const int count = static_cast<int>(poses_.size());
    if (!isLooping_ && (pose == 0 || pose == count - 1)) return {};
    const int previous = (pose + count - 1) % count, next = (pose + 1) % count;
    // Poses at the same time, or at 0 and 1 in a loop, have no time between them to divide by.
    if (span(previous, pose) <= 0 || span(pose, next) <= 0) return {};

    Slopes slopes;
    for (int channel = 0; channel < JointPose::ChannelCount; ++channel) {
        const auto value = [&](int at) { return poses_[at].joints[joint].channels[channel]; };
        const Vec3 before = (value(pose) - value(previous)) / span(previous, pose);
        const Vec3 after = (value(next) - value(pose)) / span(pose, next);
        slopes[channel] = {slopeBetween(before.x, after.x), slopeBetween(before.y, after.y),
                           slopeBetween(before.z, after.z)};
    }
    return slopes;
}

AnimationClip::Moment AnimationClip::momentAt(double normalizedTime) const {
    const double time = isLooping_ ? normalizedTime - std::floor(normalizedTime) : normalizedTime;
    const int last = static_cast<int>(poses_.size()) - 1;
    // The first pose later than `time`, so the span between it and the one before is above 0. With
    // poses at 0, 0.5 and 1, time 0.75 gives `next` 2 and a share of 0.25 / 0.5 = 0.5.
    const int next = static_cast<int>(std::ranges::upper_bound(poses_, time, {}, &Pose::at) - poses_.begin());
    if (next > 0 && next <= last) return {next - 1, next, (time - poses_[next - 1].at) / span(next - 1, next)};
    if (!isLooping_) return {std::min(next, last), std::min(next, last), 0};
    // On the way from the last pose to the first. With poses at 0.2 and 0.7, time 0.9 gives 0.2 /
    // 0.5 = 0.4, and time 0.1 gives (0.1 - 0.7 + 1) / 0.5 = 0.8.
    return {last, 0, (time - poses_[last].at + (next == 0 ? 1 : 0)) / span(last, 0)};
}

JointPose AnimationClip::sample(const Moment& moment, int joint) const {
    const auto [from, to, share] = moment;
    JointPose pose = poses_[from].joints[joint];
    if (from == to) return pose;

    const std::optional<Ease> ease = poses_[to].ease;
    const double length = span(from, to);
    for (int channel = 0; channel < JointPose::ChannelCount; ++channel) {
        const Vec3 way = poses_[to].joints[joint].channels[channel] - pose.channels[channel];
        // Slopes are per whole clip, while `share` runs from 0 to 1 between two poses. Slope 2
        // over a span of 0.25 therefore becomes 0.5.
        pose.channels[channel] +=
            ease ? way * eased(*ease, share)
                 : hermite(way, slopes_[from][joint][channel] * length, slopes_[to][joint][channel] * length, share);
    }
    return pose;
}

bool AnimationState::isAllowedBy(std::span<const double> parameters) const {
    // Values must match exactly; a state without conditions is allowed by any parameters.
    return std::ranges::all_of(conditions,
                               [&](const Condition& wanted) { return parameters[wanted.parameter] == wanted.value; });
}

void AnimationSet::load(const FieldSource& source) {
    if (source.itemCount() == 0) source.reject("needs a state");
    // A clip is made last, when it is known how many joints all of them name.
    std::vector<std::pair<std::vector<AnimationClip::Pose>, bool>> clips;
    for (int i = 0; i < source.itemCount(); ++i) {
        const FieldSource item = source.item(i);
        StateData data;
        loadValue(data, item);
        if (data.name.empty()) item.reject("needs a name");
        if (data.seconds <= 0) item.member("seconds").reject("must be above 0");
        states_.push_back({.name = intern(data.name),
                           .conditions = loadConditions(item.member("when")),
                           .seconds = data.seconds,
                           .fadeSeconds = data.fade,
                           .next = intern(data.next)});
        clips.emplace_back(loadPoses(item.member("poses"), data.loop), data.loop);
    }
    for (int i = 0; AnimationState & state : states_) {
        // Checked once all states are read, so that a state may lead to a later one. `i` moves on
        // only afterwards, as `clips` runs parallel to the states.
        if (!state.next.empty() && !find(state.next)) source.item(i).member("next").reject("names no state");
        auto& [poses, isLooping] = clips[i++];
        state.clip = AnimationClip(std::move(poses), static_cast<int>(joints_.size()), isLooping);
    }
}

std::vector<AnimationState::Condition> AnimationSet::loadConditions(const FieldSource& source) {
    std::vector<AnimationState::Condition> conditions;
    if (source.json().isNull()) return conditions;
    for (const auto& [name, json] : membersOf(source)) {
        if (parameterIndex(name) < 0) parameters_.push_back(name);
        double value = json.isBool() && json.asBool() ? 1 : 0;
        if (!json.isBool()) loadValue(value, source.member(name));
        conditions.push_back({parameterIndex(name), value});
    }
    return conditions;
}

std::vector<AnimationClip::Pose> AnimationSet::loadPoses(const FieldSource& source, bool isLooping) {
    std::vector<AnimationClip::Pose> poses;
    const int count = source.json().isNull() ? 0 : source.itemCount();
    for (int i = 0; i < count; ++i) {
        const FieldSource item = source.item(i);
        // Default times are even. Four poses fall at 0, 1/3, 2/3 and 1, but in a loop at 0, 0.25,
        // 0.5 and 0.75, which leaves the last quarter for the way back. The lower bound of 1 keeps
        // a single pose from dividing by 0.
        AnimationClip::Pose pose{.at = static_cast<double>(i) / std::max(isLooping ? count : count - 1, 1)};
        for (const auto& [key, json] : membersOf(item)) {
            if (key == "at") {
                loadValue(pose.at, item.member(key));
            } else if (key == "ease") {
                loadValue(pose.ease, item.member(key));
            } else {
                loadJointPose(pose, key, item.member(key));
            }
        }
        // Checked after all keys, as `at` may come last. Equal times pass and make the motion jump
        // from one pose to the other.
        if (pose.at < (i > 0 ? poses.back().at : 0) || pose.at > 1)
            item.reject("must come in order of time, from 0 to 1");
        poses.push_back(std::move(pose));
    }
    return poses;
}

void AnimationSet::loadJointPose(AnimationClip::Pose& pose, const std::string& name, const FieldSource& source) {
    JointData data;
    if (source.json().isObject()) {
        loadValue(data, source);
    } else {
        loadValue(data.rotation, source);
    }

    const std::size_t index = std::ranges::find(joints_, name, &Joint::name) - joints_.begin();
    if (index == joints_.size()) joints_.push_back({name});
    pose.joints.resize(joints_.size());
    const auto key = [&](JointPose::Channel channel, const Vec3& value) {
        pose.joints[index].channels[channel] = value;
        joints_[index].isKeyed[channel] = true;
    };
    if (data.position) key(JointPose::Position, *data.position);
    if (data.rotation) key(JointPose::Rotation, *data.rotation);
    if (data.scale) key(JointPose::Scale, data.scale->value);
    pose.joints[index].isActive = data.active;
    if (data.active) joints_[index].isSwitched = true;
}

int AnimationSet::parameterIndex(std::string_view name) const {
    const auto at = std::ranges::find(parameters_, name);
    return at == parameters_.end() ? -1 : static_cast<int>(at - parameters_.begin());
}

const AnimationState* AnimationSet::select(std::span<const double> parameters, std::string_view name) const {
    const AnimationState* best = nullptr;
    for (const AnimationState& state : states_) {
        // Without a name, a state that has no conditions counts only if it is the first; others
        // like it are reached by name.
        const bool isCandidate = name.empty() ? !state.conditions.empty() || &state == &first() : state.name == name;
        if (!isCandidate || !state.isAllowedBy(parameters)) continue;
        // On a tie the earlier state stays.
        if (!best || state.conditions.size() > best->conditions.size()) best = &state;
    }
    return best;
}

const AnimationState* AnimationSet::find(std::string_view name) const {
    const auto at = std::ranges::find(states_, name, &AnimationState::name);
    return at == states_.end() ? nullptr : &*at;
}

}  // namespace ember
