/*
 * Builds tweens for UI properties from a getter and a setter on the target, each tied to the
 * object whose property it changes. The closures copy the references, because the tween runs on
 * after the call has returned.
 */
#include "engine/ui/UiTween.h"

#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace ember::UiTween {

Tween color(Ref<Graphic> graphic, const Color& to, double seconds) {
    return Tween::value(
        graphic->object(), [=] { return graphic->color; }, [=](const Color& now) { graphic->color = now; }, to,
        seconds);
}

Tween fade(Ref<Graphic> graphic, double to, double seconds) {
    return Tween::value(
        graphic->object(), [=] { return graphic->color.a; }, [=](double now) { graphic->color.a = now; }, to, seconds);
}

Tween fill(Ref<Image> image, double to, double seconds) {
    return Tween::value(
        image->object(), [=] { return image->fillAmount; }, [=](double now) { image->fillAmount = now; }, to, seconds);
}

Tween anchored(Ref<Object> object, const Vec3& to, double seconds) {
    const Ref<Rect> rect = Rect::of(object);
    return Tween::value(
        object, [=] { return rect->anchoredPosition(); }, [=](const Vec3& now) { rect->setAnchoredPosition(now); }, to,
        seconds);
}

Tween anchored(Ref<Object> object, Vec2 to, double seconds) {
    // Reads z once, when the tween is made, and hands it to the overload above as a fixed part of
    // the target.
    return anchored(object, Vec3(to, object->localPosition().z), seconds);
}

}  // namespace ember::UiTween
