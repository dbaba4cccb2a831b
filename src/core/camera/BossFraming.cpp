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

double BossFraming::riseAt(double atDepth) const {
    return std::min(height_ * atDepth / usualDepth_, floor_ + atDepth * slope_) - height_;
}

std::optional<BossFraming> BossFraming::of(const Camera& lens, const Vec3& target, double depth, double height) {
    const Table<Ref<Enemy>> bosses = Enemy::fightingBosses();
    std::optional<Bounds> seen;
    const auto take = [&seen](const Object& tree) {
        if (const auto body = solidBounds(tree)) seen ? seen->include(*body) : void(seen = body);
    };
    for (const Ref<Enemy>& boss : bosses) take(boss->object());
    if (!seen) return {};
    const std::optional<Bounds> hero = Player::self ? solidBounds(Player::self->object()) : std::nullopt;
    if (hero) seen->include(*hero);

    BossFraming framing;
    framing.usualDepth_ = depth;
    framing.height_ = height;
    // How far the picture reaches up or down from its middle, for each unit of distance.
    const double slope = framing.slope_ = std::tan(lens.fieldOfView * std::numbers::pi / 360);
    const double kept = slope * framedShare;
    framing.lead_ = (seen->low.z + seen->high.z) / 2 - target.z;
    framing.floor_ = seen->low.y - belowFeet - target.y;

    // The camera's height over the target is the lower of two lines that both rise with the depth, and the top of the
    // bodies must stay in the picture under either.
    const double top = seen->high.y - target.y;
    double needed = depth;
    for (const double x : {seen->low.x, seen->high.x}) {
        const double nearer = x - target.x;  // to the camera than the target
        const double across = (seen->high.z - seen->low.z) / 2 / (kept * Screen::aspect()) + nearer;
        const double keepingPlace = (top + nearer * kept) / (height / depth + kept);
        const double keepingFeet = (top - framing.floor_ + nearer * kept) / (slope + kept);
        needed = std::max({needed, across, keepingPlace, keepingFeet});
    }
    framing.depth_ = std::min(needed, depth * farthestFactor);
    if (hero && needed > framing.depth_) {
        // A boss too far away to be framed with the hero gives way: the hero stays whole in the picture.
        const double halfWidth = framing.depth_ * kept * Screen::aspect();
        framing.lead_ =
            std::clamp(framing.lead_, hero->high.z - halfWidth - target.z, hero->low.z + halfWidth - target.z);
    }
    return framing;
}

}  // namespace ember
