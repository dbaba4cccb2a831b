#include <algorithm>

#include "core/props/FindPos.h"
#include "core/ui/UIDepthMgr.h"
#include "core/ui/UiMgr.h"
#include "engine/ui/Image.h"

namespace ember {
namespace {

Ref<Object> cloneInto(const Template& model, Ref<Object> parent, Ref<Object> canvasMember) {
    const Ref<Object> copy = model->copy(parent);
    UIDepthMgr::SetRendersDepth(canvasMember, copy);
    return copy;
}

}  // namespace

int UiMgr::GetWingPre(int PlayerI, int tempWingI) {
    // The first wings fit every hero. Wing 3 and then wing 4 follow with one model for each hero.
    constexpr int sharedWings = 3, lastWing = 4, firstModelOfLastWing = 6;
    const int hero = PlayerI == 0 || PlayerI == 1 ? PlayerI : 2;
    if (tempWingI < sharedWings) return tempWingI;
    if (tempWingI == sharedWings) return sharedWings + hero;
    if (tempWingI > lastWing && hero == 0) return -1;
    return firstModelOfLastWing + hero + tempWingI - lastWing;
}

Ref<Object> UiMgr::CloneRole(int RoleI, Ref<Object> RolePos, Ref<Object> TF) {
    return RoleTF = cloneInto(RolesPre[RoleI], RolePos, TF);
}

std::array<Ref<Object>, 2> UiMgr::CloneWeapon(int RoleI, int WeaponI, Ref<Object> roleTF, Ref<Object> TF) const {
    const auto inHand = [&](int hand) {
        return cloneInto(WeaponsPre[RoleI].Weapons[WeaponI], roleTF->get<FindPos>()->WeaponPos[hand], TF);
    };
    return {inHand(0), RoleI == 0 ? inHand(1) : nullptr};
}

Ref<Object> UiMgr::CloneWing(int RoleI, int WingI, Ref<Object> roleTF, Ref<Object> TF) const {
    if (WingI < 0) return nullptr;
    return cloneInto(WingsPre[GetWingPre(RoleI, WingI)], roleTF->get<FindPos>()->WingPos, TF);
}

void UiMgr::SetImageNumber(int number, const Table<Ref<Image>>& images, NumSpriteEnum numSpriteEnum, bool isCell,
                           bool isShowZero) const {
    Table<int> digits(images.size());
    for (int i = digits.count() - 1, rest = std::max(number, 0); i >= 0; --i, rest /= 10) digits[i] = rest % 10;

    bool isVisible = isShowZero;
    for (int i = 0; i < images.count(); ++i) {
        isVisible = isVisible || digits[i] > 0 || i == images.count() - 1;
        images[i]->sprite = GetnumberSprite(numSpriteEnum, digits[i]);
        Object& image = images[i]->object();
        (isCell ? *image.parent() : image).setActive(isVisible);
    }
}

Sprite UiMgr::GetnumberSprite(NumSpriteEnum numSpriteType, int i) const {
    switch (numSpriteType) {
        case NumSpriteEnum::Red: return RedNumSprites[i];
        case NumSpriteEnum::White: return WhiteNumSprites[i];
        case NumSpriteEnum::Green: return GreenNumSprites[i];
        default: return YellowNumSprites[i];
    }
}

}  // namespace ember
