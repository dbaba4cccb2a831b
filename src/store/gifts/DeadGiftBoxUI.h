#pragma once

#include <array>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace ember {

class Control;
class Image;

/// A last chance between the hero's death and the death screen: tap the heart full before the time is up, or pay.
class DeadGiftBoxUI : public Component {
public:
    double totalTime = 0;  // below 100
    Ref<Image> redHreat, progressLine;
    std::array<Ref<Image>, 2> timesNumImage;  // tens, units
    Table<Sprite> timesNumSprite;
    Ref<Object> ClickButton, BuyButton;
    SCENE_FIELDS(totalTime, redHreat, progressLine, timesNumImage, timesNumSprite, ClickButton, BuyButton)

    void onEnable() override;
    void onFrame() override;

    void BtnClick();
    void BtnBuyGift();
    void BtnExit();
    SCENE_HANDLERS(BtnClick, BtnBuyGift, BtnExit)

private:
    void showTime() const;
    Ref<Control> buyButton() const;
    void ReviveSuccess();
    void ReviveFail();

    double remainingTime_ = 0;
    int count_ = 0;
    double buyWakesAt_ = 0;  // in unscaled time
    int purchase_ = 0;       // the request of its revive, handed to the death screen when this gives way to it
};

}  // namespace ember
