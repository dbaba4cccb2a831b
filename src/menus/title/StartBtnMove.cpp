#include "engine/base/Clock.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"

namespace ember {

/// Slides into place, then runs a light along two rows of images, once. A third light breathes all the while.
class StartBtnMove : public Component {
public:
    Table<Ref<Image>> lightTrans, lightMask;
    Ref<Image> LightImage;
    double ColorTime = 1;       // half a breath
    double intervalTime = 0.1;  // for each image
    SCENE_FIELDS(lightTrans, lightMask, LightImage, ColorTime, intervalTime)

    void onStart() override {
        UiTween::color(LightImage, {1, 1, 1, 1}, ColorTime).ease(Ease::InQuart).loops(Tween::forever, LoopType::Yoyo);
    }

    void onEnable() override {
        constexpr double slideSeconds = 1;
        intervalCreatTime = Clock::time();
        Tween::moveLocalX(object(), 0, slideSeconds).onComplete([this] { isTrans = true; });
    }

    void onFrame() override {
        if (isTrans) {
            advanceAlong(lightTrans);
            if (i >= lightTrans.count()) {
                isTrans = false;
                isShow = true;
                i = 0;
            }
        }
        if (isShow) advanceAlong(lightMask);
    }

private:
    void advanceAlong(const Table<Ref<Image>>& lights) {
        if (!lights.has(i) || Clock::time() <= intervalCreatTime + intervalTime) return;
        lights[i]->show();
        if (i > 0) lights[i - 1]->hide();
        ++i;
        intervalCreatTime = Clock::time();
    }

    double intervalCreatTime = 0;  // when the light last moved
    bool isTrans = false;          // it is on the first row
    bool isShow = false;           // it has reached the second
    int i = 0;
};
REGISTER_COMPONENT(StartBtnMove)

}  // namespace ember
