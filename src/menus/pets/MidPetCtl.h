#pragma once

#include "engine/scene/Binding.h"
#include "engine/scene/Component.h"

namespace ember {

/// The pet screen's carousel.
class MidPetCtl : public Component {
public:
    Ref<Object> petFather;  // the strip that holds the pets
    Table<Ref<Object>> petAvatar, petName;
    float showMove = 0;  // the strip's step for each pet
    float moveTm = 0;
    SCENE_FIELDS(petFather, petAvatar, petName, showMove, moveTm)

    int tempSelectNum = 0;
    Event AvatarShow;

    void onEnable() override;
    void onStart() override;
    void onFrame() override;

    /// Selects the pet, and refreshes the whole screen.
    void showAvatar(int num);
    void selectLeft();
    void selectRight();
    SCENE_HANDLERS(showAvatar, selectLeft, selectRight)

private:
    void step(int direction);

    bool IsDoEnable_ = false;
};

/// A part of the pet screen that follows the carousel.
class PetColumn : public Component {
public:
    void onCreate() override;

protected:
    static int selectedPetI();
    virtual void showPet(int petI) = 0;
};

}  // namespace ember
