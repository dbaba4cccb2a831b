#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Text;

/// The currency bar of a menu screen. Its texts are laid out as "0".
class TopShow : public Component {
public:
    Ref<Text> CoinText, DiamondText;
    Ref<Text> FeatherText, FoodText;  // optional
    SCENE_FIELDS(CoinText, DiamondText, FeatherText, FoodText)

    void onCreate() override { refresh(); }
    void onFrame() override { refresh(); }

    void refresh();
    void goShop();
    SCENE_HANDLERS(goShop)

private:
    int coinShow_ = 0, diamondShow_ = 0, featherShow_ = 0, foodShow_ = 0;
};

}  // namespace ember
