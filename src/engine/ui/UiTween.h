#pragma once

#include "engine/motion/Tween.h"

namespace ember {

class Graphic;
class Image;

/// Tweens of what only UI objects have. `Tween::killAll` of the object stops them.
namespace UiTween {

Tween color(Ref<Graphic> graphic, const Color& to, double seconds);
/// The opacity alone.
Tween fade(Ref<Graphic> graphic, double to, double seconds);
Tween fill(Ref<Image> image, double to, double seconds);
Tween anchored(Ref<Object> object, const Vec3& to, double seconds);
/// Keeps z.
Tween anchored(Ref<Object> object, Vec2 to, double seconds);

}  // namespace UiTween
}  // namespace ember
