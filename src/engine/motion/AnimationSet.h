#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/motion/Ease.h"

namespace ember {

class FieldSource;

/// How far one joint is from its rest: moved by, turned by (Euler angles) and scaled by.
struct JointPose {
    enum Channel { Position, Rotation, Scale, ChannelCount };

    std::array<Vec3, ChannelCount> channels{Vec3::zero, Vec3::zero, Vec3::one};
    std::optional<bool> isActive;
};

/// Timed poses, and the way from each to the next.
class AnimationClip {
public:
    struct Pose {
        double at = 0;
        /// Of the way to this pose. Without one the motion flows through the poses.
        std::optional<Ease> ease;
        std::vector<JointPose> joints;
    };
    /// A moment between two poses.
    struct Moment {
        int from = 0, to = 0;
        double share = 0;
    };

    AnimationClip() = default;
    /// The poses are in order of time.
    AnimationClip(std::vector<Pose> poses, int jointCount, bool isLooping);

    Moment momentAt(double normalizedTime) const;
    JointPose sample(const Moment& moment, int joint) const;

private:
    using Slopes = std::array<Vec3, JointPose::ChannelCount>;

    double span(int from, int to) const;
    Slopes slopesAt(int pose, int joint) const;

    std::vector<Pose> poses_;
    std::vector<std::vector<Slopes>> slopes_;  // by pose and joint
    bool isLooping_ = false;
};

struct AnimationState {
    struct Condition {
        int parameter;
        double value;
    };

    std::string_view name;
    std::vector<Condition> conditions;
    double seconds = 1;
    double fadeSeconds = 0;
    /// The state that follows at its end; empty if none does.
    std::string_view next;
    AnimationClip clip;

    bool isAllowedBy(std::span<const double> parameters) const;
};

/// The states of an animator, with the joints and parameters that they name.
class AnimationSet {
public:
    /// An animator leaves alone what no pose of any state sets.
    struct Joint {
        std::string name;
        std::array<bool, JointPose::ChannelCount> isKeyed{};
        bool isSwitched = false;
    };

    void load(const FieldSource& source);

    const std::vector<Joint>& joints() const { return joints_; }
    int parameterCount() const { return static_cast<int>(parameters_.size()); }
    /// -1 if no state asks for it.
    int parameterIndex(std::string_view name) const;
    const AnimationState& first() const { return states_.front(); }
    /// The allowed state with the most conditions, among those of that name if one is given; else a null pointer.
    const AnimationState* select(std::span<const double> parameters, std::string_view name = {}) const;
    /// The first of that name, or a null pointer.
    const AnimationState* find(std::string_view name) const;

private:
    std::vector<AnimationClip::Pose> loadPoses(const FieldSource& source, bool isLooping);
    void loadJointPose(AnimationClip::Pose& pose, const std::string& name, const FieldSource& source);
    std::vector<AnimationState::Condition> loadConditions(const FieldSource& source);

    std::vector<AnimationState> states_;
    std::vector<Joint> joints_;
    std::vector<std::string> parameters_;
};

}  // namespace ember
