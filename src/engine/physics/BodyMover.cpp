#include "engine/physics/BodyMover.h"

#include <algorithm>
#include <limits>

#include "engine/base/PerGame.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/Content.h"
#include "engine/scene/Fields.h"

namespace ember {
namespace {

/// A surface whose normal rises at least this much is ground (45°); one that dips as much is a ceiling.
constexpr double groundNormalY = 0.7;
/// Overlaps and moves below this are rounding noise.
constexpr double tolerance = 1e-7;
constexpr int mostStrides = 128;
constexpr int mostPushesPerStride = 4;
/// A push through axes that are frozen for the most part would be a leap.
constexpr double leastFreeShare = 0.1;

Vec3 unfrozen(const Rigidbody& body, const Vec3& vector) {
    return {body.freezeX ? 0 : vector.x, body.freezeY ? 0 : vector.y, body.freezeZ ? 0 : vector.z};
}

/// In the parent's space, so that a coordinate that the offset does not change stays as it is to the last bit.
void shift(Object& object, const Vec3& offset) {
    if (offset.length() < tolerance) return;
    const Ref<Object> parent = object.parent();
    const Vec3 local = parent ? Placement{{}, parent->rotation(), parent->scale()}.toLocal(offset) : offset;
    object.setLocalPosition(object.localPosition() + local);
}

void land(Rigidbody& body) {
    if (body.velocity.y >= 0) return;
    const Vec3 sliding = body.velocity.withY(0);
    const double speed = sliding.length(), grip = -body.velocity.y * body.friction;
    body.velocity = speed > grip ? sliding * (1 - grip / speed) : Vec3::zero;
}

/// A fall is never turned sideways, so that clipping a ledge does not fling the body away from it.
void bumpInto(Rigidbody& body, const Vec3& normal) {
    if (normal.y <= -groundNormalY) {
        body.velocity.y = std::min(body.velocity.y, 0.0);
        return;
    }
    const Vec3 wall = unfrozen(body, normal.withY(0)).normalized();
    body.velocity -= wall * std::min(dot(body.velocity, wall), 0.0);
}

}  // namespace

BodyMover::BodyMover() {
    loadValue(gravity_, FieldSource(Content::project(), "project").member("gravity"));
}

void BodyMover::step(double seconds) {
    for (const Ref<Rigidbody>& body : bodies_) {
        if (body->isKinematic) {
            body->trace_ = {};
            continue;
        }
        followCode(*body);
        fly(*body, seconds);
    }
}

void BodyMover::settle() {
    for (const Ref<Rigidbody>& body : bodies_) {
        if (!body->isKinematic && !followCode(*body)) body->trace_.askedAt = body->position();
    }
}

bool BodyMover::followCode(Rigidbody& body) {
    Rigidbody::Trace& trace = body.trace_;
    const Vec3 asked = body.position();
    if (!trace.isKnown) trace = {.isKnown = true, .settledAt = asked, .askedAt = asked};

    Vec3 carried;
    if (trace.ground && trace.ground->isLive()) {
        const Vec3 groundAt = trace.ground->position();
        carried = unfrozen(body, groundAt - std::exchange(trace.groundAt, groundAt));
        if (carried.length() > Rigidbody::longestWalk) carried = Vec3::zero;
    }
    if (asked == trace.settledAt && carried == Vec3::zero) return false;

    // A tween that a wall holds back asks for places ever farther from the body, but each is near the one before.
    const bool isWalk =
        std::min(distance(asked, trace.settledAt), distance(asked, trace.askedAt)) <= Rigidbody::longestWalk;
    if (isWalk) {
        // Ground that has risen is already around the body, so the way starts on top of it.
        const Vec3 from = trace.settledAt - asked + Vec3::up * std::max(carried.y, 0.0);
        shift(body.object(), slide(body, from, carried).offset);
    } else {
        trace.ground = nullptr;
    }
    trace.askedAt = asked;
    trace.settledAt = body.position();
    return true;
}

void BodyMover::fly(Rigidbody& body, double seconds) {
    const Vec3 before = unfrozen(body, body.velocity);
    const Vec3 pull = body.useGravity ? unfrozen(body, gravity_) * seconds : Vec3::zero;
    body.velocity = (before + pull) * std::max(1 - body.drag * seconds, 0.0);

    // By the mean velocity, so that a jump is as high in slow motion as at full speed.
    const Outcome outcome = slide(body, Vec3::zero, (before + body.velocity) * (seconds / 2));
    shift(body.object(), outcome.offset);

    Rigidbody::Trace& trace = body.trace_;
    trace.settledAt = body.position();
    trace.ground = outcome.ground;
    if (outcome.ground) trace.groundAt = outcome.ground->position();
}

BodyMover::Outcome BodyMover::slide(Rigidbody& body, const Vec3& from, const Vec3& to) {
    const double thickness = findApproaches(body, from, to);
    if (approaches_.empty()) return {to};

    // No stride takes the body's middle past a surface, so it always comes out on the side that it went in.
    const int strides = std::clamp(toInt(std::ceil(distance(from, to) / (thickness / 4))), 1, mostStrides);
    Outcome outcome{from};
    for (int stride = 0; stride < strides; ++stride) {
        outcome.offset += (to - from) / strides;
        for (int pushes = 0; pushes < mostPushesPerStride && pushOut(body, outcome);) ++pushes;
    }
    if (body.freezeX) outcome.offset.x = to.x;
    if (body.freezeY) outcome.offset.y = to.y;
    if (body.freezeZ) outcome.offset.z = to.z;
    return outcome;
}

double BodyMover::findApproaches(const Rigidbody& body, const Vec3& from, const Vec3& to) {
    auto& index = perGame<ColliderIndex>();
    approaches_.clear();
    double thickness = std::numeric_limits<double>::infinity();
    for (const Ref<Collider>& mover : body.colliders_) {
        if (mover->isTrigger) continue;
        index.refresh();
        Volume room = ColliderIndex::volumeOf(*mover);
        const double halfThickness = std::min({room.halfSize.x, room.halfSize.y, room.halfSize.z}) + room.radius;
        thickness = std::min(thickness, 2 * halfThickness);

        // With room to spare, because being pushed out of one thing can lead into another.
        room.center += from;
        room.radius += halfThickness;
        for (Collider* obstacle : index.near(room, to - from, Layers::meeting(mover->layer()))) {
            if (!obstacle->isTrigger && obstacle->body() != &body) approaches_.push_back({mover.get(), obstacle});
        }
    }
    return thickness;
}

bool BodyMover::pushOut(Rigidbody& body, Outcome& outcome) {
    // The deepest first: at a seam that is the floor under the body, and leaving it clears the next one's edge too.
    const Approach* deepest = nullptr;
    Gap gap{0, {}};
    for (const Approach& approach : approaches_) {
        Volume mover = ColliderIndex::volumeOf(*approach.mover);
        mover.center += outcome.offset;
        const Gap found = gapBetween(mover, ColliderIndex::volumeOf(*approach.obstacle));
        if (found.width > gap.width - tolerance || unfrozen(body, found.normal).length() < leastFreeShare) continue;
        deepest = &approach;
        gap = found;
    }
    if (!deepest) return false;

    perGame<Contacts>().noteTouch(*deepest->mover, *deepest->obstacle, gap.normal);
    // Ground pushes straight up, so that a body neither slips down a slope nor is slowed by it.
    const bool isGround = gap.normal.y >= groundNormalY && !body.freezeY;
    const Vec3 way = isGround ? Vec3::up : unfrozen(body, gap.normal);
    outcome.offset += way * (-gap.width / dot(way, gap.normal));
    if (isGround) {
        outcome.ground = deepest->obstacle;
        land(body);
    } else {
        bumpInto(body, gap.normal);
    }
    return true;
}

}  // namespace ember
