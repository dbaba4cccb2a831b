#pragma once

#include "core/tweens/TweenBehaviour.h"

namespace ember {

class Image;

/// Changes its object's image from its first colour to another.
class DoImageColor : public TweenBehaviour {
public:
    Color toColor;
    double time = 1;
    bool isLoop = false;
    LoopType looptype = LoopType::Yoyo;
    bool isIgnoreTimescale = false;
    SCENE_FIELDS(toColor, time, isLoop, looptype, isIgnoreTimescale)

    Ref<Image> myImage;
    Color initColor;

    void onCreate() override;
    void onEnable() override;
};

}  // namespace ember
