#pragma once

#include "core/ui/Panel.h"

namespace ember {

class Text;

/// The offer of a pet to a hero who has come into battle without one. It pauses the game.
class RecommdItem : public Panel {
public:
    Table<Ref<Object>> petName;  // by pet
    Ref<Text> skillText, PriceText, buyShowText;
    Ref<Object> ItemFa;
    SCENE_FIELDS(petName, skillText, PriceText, buyShowText, ItemFa)

    /// Also for a pet that is owned: buying it raises its level.
    void showRecommdItem(int petI);
    void buyPet();

    void OnSure() { buyPet(); }
    void OnBack() { hide(); }
    SCENE_HANDLERS(OnSure, OnBack)

private:
    void onOpen() override;
    void buyPetBack(int petI);

    int PetI_ = 0;
    Ref<Object> ItemTF_;
};

}  // namespace ember
