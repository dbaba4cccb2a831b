#pragma once

#include "battle/results/WinPanel.h"

namespace ember {

class Text;

/// A chest that shakes for a moment and bursts open.
class RewardBox : public Component {
public:
    Ref<Object> BoxTF;  // carries the animator
    Ref<Object> BoxAwardEffect;
    AudioClip boxAwardAudioClip;
    SCENE_FIELDS(BoxTF, BoxAwardEffect, boxAwardAudioClip)

    void onDisable() override;

protected:
    Sequence burstOpen();
};

/// A boss chapter's chest. Its contents are granted and saved as soon as it is shown.
class WinPanel::Box : public RewardBox {
public:
    Ref<Object> getCoinTF, getDiamondTF, getFeatherTF, getPetFoodTF;
    Ref<Text> getCoinText, getDiamondText, getFeatherText, getPetFoodText;
    SCENE_FIELDS_AFTER(RewardBox, getCoinTF, getDiamondTF, getFeatherTF, getPetFoodTF, getCoinText, getDiamondText,
                       getFeatherText, getPetFoodText)

    int winGetCoin = 0, winGetDiamond = 0, winGetPetFood = 0, winGetFeather = 0;

    void onEnable() override;

private:
    void roll();
    Sequence award();
};

/// A chest that only plays.
class WinPanel::DoubleGiftBox : public RewardBox {
public:
    void onEnable() override { run(burstOpen()); }
};

}  // namespace ember
