#pragma once

#include <vector>

#include "engine/physics/Rigidbody.h"

namespace ember {

/// Moves the shown bodies and stops them at solid colliders. It removes an overlap whole and at once, as a platform
/// game needs: a solver that eases bodies apart lets one that is moved by its position sink into walls and shiver.
class BodyMover {
public:
    BodyMover();

    void add(Rigidbody& body) { bodies_.emplace_back(body); }
    void remove(Rigidbody& body) { std::erase(bodies_, Ref(body)); }

    const Vec3& gravity() const { return gravity_; }
    void step(double seconds);
    void settle();

private:
    /// One of the moving body's colliders and a solid one near its way.
    struct Approach {
        Collider* mover;
        Collider* obstacle;
    };
    struct Outcome {
        Vec3 offset;
        Collider* ground = nullptr;
    };

    /// Makes good what code and moving ground have done to the body since it last settled. False if that is nothing.
    bool followCode(Rigidbody& body);
    void fly(Rigidbody& body, double seconds);
    /// `from` and `to` count from where the body stands.
    Outcome slide(Rigidbody& body, const Vec3& from, const Vec3& to);
    /// Gives the thickness of the body's thinnest solid collider.
    double findApproaches(const Rigidbody& body, const Vec3& from, const Vec3& to);
    /// Out of the deepest overlap; false if there is none.
    bool pushOut(Rigidbody& body, Outcome& outcome);

    Vec3 gravity_;
    std::vector<Ref<Rigidbody>> bodies_;
    std::vector<Approach> approaches_;
};

}  // namespace ember
