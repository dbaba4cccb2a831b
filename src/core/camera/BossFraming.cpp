#include "core/camera/BossFraming.h"

#include <numbers>

#include "battle/enemies/Enemy.h"
#include "battle/hero/Player.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"

namespace ember {
namespace {

/// The bodies are kept within this share of the picture's half width and height, clear of its edges.
constexpr double framedShare = 0.85;
/// On the usual depth, for the farthest that the camera steps back: the hero must not shrink to a speck.
constexpr double farthestFactor = 2.5;
/// Ground that stays in the picture below the lowest feet.
constexpr double belowFeet = 0.4;

}  // namespace

double BossFraming::riseAt(double atDepth, const Vec3& target, double height) const {
    return bottom + atDepth * slope - target.y - height;
}

std::optional<BossFraming> BossFraming::of(const Camera& lens, const Vec3& target, double depth, double height) {
    const Table<Ref<Enemy>> bosses = Enemy::fightingBosses();
    std::optional<Bounds> seen;
    const auto take = [&seen](const Object& tree) {
        if (const auto body = solidBounds(tree)) seen ? seen->include(*body) : void(seen = body);
    };
    for (const Ref<Enemy>& boss : bosses) take(boss->object());
    if (!seen) return {};
    if (Player::self) take(Player::self->object());

    BossFraming framing;
    const double slope = framing.slope = std::tan(lens.fieldOfView * std::numbers::pi / 360);
    const double kept = slope * framedShare;
    framing.lead = (seen->low.z + seen->high.z) / 2 - target.z;
    // Where the usual framing has the lowest line, unless the bodies stand lower: a hero thrown up must not push the
    // boss's feet out of the picture.
    framing.bottom = std::min(target.y + height - depth * slope, seen->low.y - belowFeet);

    double needed = depth;
    for (const double x : {seen->low.x, seen->high.x}) {
        const double nearer = x - target.x;  // to the camera than the target
        const double across = (seen->high.z - seen->low.z) / 2 / (kept * Screen::aspect()) + nearer;
        const double up = (seen->high.y - framing.bottom + nearer * kept) / (slope + kept);
        needed = std::max({needed, across, up});
    }
    framing.depth = std::min(needed, depth * farthestFactor);
    return framing;
}

}  // namespace ember
