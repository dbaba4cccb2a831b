#pragma once

#include "core/ui/Panel.h"

namespace ember {

class Text;

/// The offer of the current hero's awakening skill. It pauses the game.
class Skill4BuyItem : public Panel {
public:
    Ref<Text> PriceText;
    Ref<Object> buyBtn, receiveBtn;
    Table<Ref<Object>> skillLooks;  // by hero
    SCENE_FIELDS(PriceText, buyBtn, receiveBtn, skillLooks)

    void showSkill4RecommdItem() { show(); }
    void buySkill4();

    void OnSure();
    void OnBack() { hide(); }
    SCENE_HANDLERS(OnSure, OnBack)

private:
    void onOpen() override;
    void upMaxLevel(int payPoint);
    void buyPetBack(int playerI);
};

}  // namespace ember
