/*
 * Gives fighting bodies their common groundwork: onCreate gathers the components and the measures
 * of the capsule, from which the body's centre follows, and the other methods place the shadow,
 * judge facing and switch animation states.
 */
#include "battle/body/Biont.h"

#include "core/state/Data.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace ember {
namespace {

constexpr double shadowRayLength = 300;
constexpr double shadowLift = 0.03;

}  // namespace

void Biont::onCreate() {
    myTF = object();
    myAnimator = object().getInChildren<Animator>();
    myRigidbody = get<Rigidbody>();
    if (const auto capsule = get<CapsuleCollider>()) {
        // Only the x scale is read, so the radius and centre assume a body scaled evenly.
        const double scale = object().scale().x;
        bodyRadius = static_cast<float>(capsule->radius * scale);
        capsuleColliderCenterV3 = capsule->center * scale;
    }
    refreshBodyCenter();
}

void Biont::SetShadow() {
    if (!shadowTF) return;
    // The ray starts one unit up, so that it does not begin at or under the ground the body stands
    // on.
    const auto ground =
        Physics::raycast(position() + Vec3::up, Vec3::down, shadowRayLength, Data::self->sceneLayerMask);
    shadowTF->setPosition(ground ? ground->point + Vec3::up * shadowLift : bodyCenterV3 + Vec3::down * shadowRayLength);
}

bool Biont::isFacing(const Vec3& point) const {
    return angleBetween(point - position(), object().forward()) < 90;
}

void Biont::playState(int stateI) {
    myAnimator->setInteger(Data::STATE_I_STR, stateI);
    readAnimator();
}

void Biont::face(bool isRight) {
    object().setEuler({0, isRight ? 0 : 180, 0});
}

}  // namespace ember
