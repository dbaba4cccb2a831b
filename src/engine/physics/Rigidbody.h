#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace ember {

/// Makes an object fall, take pushes and stop at solid colliders. Physics never turns it and it never sleeps.
///
/// Code may also move it by its position: a short move is stopped by whatever is in the way, and one longer than
/// `longestWalk` puts it down at the new place. It rides on what it stands on. Hiding it clears its velocity.
class Rigidbody final : public Component {
public:
    static constexpr double longestWalk = 2.5;

    double mass = 1;
    /// The share of its velocity that it loses each second.
    double drag = 0;
    /// Against the ground; walls are smooth.
    double friction = 0.6;
    bool useGravity = true;
    /// Moved by code alone and stopped by nothing.
    bool isKinematic = false;
    /// Physics leaves a frozen coordinate exactly as it is; code may still set it.
    bool freezeX = false, freezeY = false, freezeZ = false;
    SCENE_FIELDS(mass, drag, friction, useGravity, isKinematic, freezeX, freezeY, freezeZ)

    Vec3 velocity;

    // A kinematic body ignores both.
    void addVelocity(const Vec3& change);
    void addImpulse(const Vec3& impulse) { addVelocity(impulse / mass); }

    void onEnable() override;
    void onDisable() override;

private:
    friend class BodyMover;
    friend class Collider;

    /// What physics remembers of the body from one move to the next.
    struct Trace {
        bool isKnown = false;
        Vec3 settledAt;
        Vec3 askedAt;
        Ref<Collider> ground;
        Vec3 groundAt;
    };

    std::vector<Ref<Collider>> colliders_;
    Trace trace_;
};

}  // namespace ember
