/*
 * Tweens the image to toColor at each enabling, starting from the colour saved once in onCreate,
 * so a tween cut short does not shift the next start.
 */
#include "core/tweens/DoImageColor.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"

namespace ember {

REGISTER_COMPONENT(DoImageColor)

void DoImageColor::onCreate() {
    myImage = get<Image>();
    initColor = myImage->color;
}

void DoImageColor::onEnable() {
    myImage->color = initColor;
    play(UiTween::color(myImage, toColor, time), isLoop, looptype, isIgnoreTimescale);
}

}  // namespace ember
