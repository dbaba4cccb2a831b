#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// The wing screen's corner with the fighting pet, and a hint while any pet can be upgraded.
class WingScreenPet : public Component {
public:
    static inline Ref<WingScreenPet> self;

    Ref<Object> PetPos, petUpTipIma;
    SCENE_FIELDS(PetPos, petUpTipIma)

    Ref<Object> petTF;

    void onCreate() override { self = this; }
    void onEnable() override { showPet(); }
    void onFrame() override;

    void showPet();
    void GoPet();
    SCENE_HANDLERS(GoPet)

private:
    void refreshHint();

    int CoinShow_ = -1, DiamondShow_ = -1;
};

}  // namespace ember
