#include "battle/body/UINumber.h"

#include "battle/hero/Player.h"
#include "core/tools/Tool.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"

namespace ember {
namespace {

constexpr double shareOfScreenHeight = 0.3;

}  // namespace

REGISTER_COMPONENT(UINumber)

void UINumber::SetImaNum(int num) {
    UiMgr::self->SetImageNumber(num, NumImage, color);
}

void UINumber::onCreate() {
    inithurtNumLocalV3 = hurtNum->localPosition();
}

void UINumber::onEnable() {
    TFWorldPosition = position();
    const float distanceX = Player::self && !Player::self->isLookRight ? -Xmove : Xmove;
    hurtNum->setLocalPosition(inithurtNumLocalV3);
    Tween::moveLocal(hurtNum, inithurtNumLocalV3 + Vec3(distanceX, Ymove, 0), showTime).ease(Ease::OutCubic);
    Tool::SetCoroutine(*this, [this] { hide(); }, showTime + deadTime);
}

void UINumber::onAfterFrame() {
    const auto camera = Camera::main();
    if (!camera) return;
    const Vec3 onScreen = camera->worldToScreenPoint(TFWorldPosition).withY(shareOfScreenHeight * Screen::height());
    object().setPosition(UiMgr::self->UICamera->screenToWorldPoint(onScreen).withZ(1));
}

void UINumber::onDisable() {
    Tween::killAll(hurtNum);
}

}  // namespace ember
