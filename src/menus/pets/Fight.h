#pragma once

#include "menus/pets/MidPetCtl.h"

namespace ember {

/// The button that makes the selected pet the one that comes along.
class Fight : public PetColumn {
public:
    static inline Ref<Fight> self;

    Ref<Object> GoToFightBtn, alreadFight;
    SCENE_FIELDS(GoToFightBtn, alreadFight)

    void onCreate() override;

    /// The choice is stored with the next save.
    void GotoFight();
    SCENE_HANDLERS(GotoFight)

private:
    void showPet(int petI) override;
};

}  // namespace ember
