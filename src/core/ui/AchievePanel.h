#pragma once

#include "core/ui/Panel.h"

namespace ember {

enum class achieveType { Coin, Diamond, Shield, Player, Wing, Pet, PetFood, Feather, Skill4 };

/// One reward as the popup shows it.
struct AchiveItemPro {
    achieveType actype = achieveType::Coin;
    int achNum = 1;
    int id = 0;  // which hero, wing or pet
};

/// The popup that shows what the player has just received. It grants nothing, and pauses the game while it is open.
class AchievePanel : public Panel {
public:
    struct ItemPro {
        Ref<Object> TF;
        Ref<Object> numTf;  // carries the amount's text
        SCENE_FIELDS(TF, numTf)
    };
    struct AchiveItemTF {
        ItemPro Coin, Diamond, Shield, PetFood, Feather, Skill4;
        Table<ItemPro> playerItemPros, Wing, Pet;
        SCENE_FIELDS(Coin, Diamond, Shield, PetFood, Feather, Skill4, playerItemPros, Wing, Pet)
    };

    AchiveItemTF achiveItems;
    float waitTime = 0;
    SCENE_FIELDS(achiveItems, waitTime)

    /// Opens the popup with these items, and closes it after `waitTime`.
    void showRewards(const Table<AchiveItemPro>& items);
    void SetShowAndAddAchieve(achieveType acType, int achNum, int id = 0);
    /// Closes the popup `waitTime` real seconds from now.
    void SetHideAchieve();

    /// Grants the game center's reward code `nums[0]` with the amount `nums[1]`, and saves. Shows nothing.
    static void ShowKeyAchieve(const Table<int>& nums);

private:
    void onOpen() override;
    void onClose() override;
    Sequence StartHideTF();
};

}  // namespace ember
