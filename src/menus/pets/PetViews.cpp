/*
 * Holds the display parts of the pet screen: the food needed, the level digits, and the skill with
 * price and stats. Each is a PetColumn, so a change in the carousel reaches it through showPet
 * with the new pet's index. They read the saved levels and tables and change no saved data, so
 * redrawing them again is harmless to the player's progress.
 */
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/pets/MidPetCtl.h"
#include "menus/pets/PetLevel.h"
#include "menus/upgrades/StatPreview.h"

namespace ember {

// The parts of the pet screen that only show.
namespace {

class FoodNeed : public PetColumn {
public:
    Ref<Text> petFoodNeed;
    SCENE_FIELDS(petFoodNeed)

private:
    void showPet(int petI) override {
        const PetLevel pet = PetLevel::of(petI);
        petFoodNeed->text = concat("升级所需:", pet.upCostPetFood);
        // This hides the component's own object for a pet that is unowned or at its cap. It relies
        // on AvatarShow still reaching the listener, since this same line has to bring the object
        // back for the next pet.
        object().setActive(pet.canRise());
    }
};

class PetLevelDigits : public PetColumn {
public:
    Table<Ref<Image>> petLvl;
    SCENE_FIELDS(petLvl)

private:
    void showPet(int petI) override {
        const PetLevel pet = PetLevel::of(petI);
        UiMgr::self->SetImageNumber(pet.petLevel, petLvl, UiMgr::NumSpriteEnum::Red);
        object().setActive(pet.isOwned());
    }
};

/// The selected pet's skill, its price, and the hero's stats before and after its next level.
class SkillAndProperty : public PetColumn {
public:
    // The shown price comes from this component's own table. The purchase prompt in
    // SummonOrUpgrade reads costCnt from PetPanel::petSdk, so a price change has to reach both.
    struct PetSdkId {
        struct RMBWithChannel {
            ChannelType channelType = ChannelType::General;
            int rmbNum = 0;
            SCENE_FIELDS(channelType, rmbNum)
        };

        int sdkId = 0, ItemId = 0;
        Table<RMBWithChannel> rmbWithChannels;
        int rmbNumWithNormalChannel = 0;
        SCENE_FIELDS(sdkId, ItemId, rmbWithChannels, rmbNumWithNormalChannel)

        int price() const {
            // The first row for the current channel wins. With one row of 6 for UUC and a normal
            // price of 12, UUC shows 6 and the other channels 12.
            for (const RMBWithChannel& own : rmbWithChannels) {
                if (own.channelType == Data::self->channelType) return own.rmbNum;
            }
            return rmbNumWithNormalChannel;
        }
    };

    Table<PetSdkId> petSdk;
    Ref<Text> hpText, damageText, criticalText, defenseText, nhpText, ndamageText, ncriticalText, ndefenseText;
    Ref<Text> skillText, summonCost, petPrice, petDetailPrice;
    Ref<Object> petPriceUp;
    /// The faces of the summon button: the third under the strict price display, and otherwise `gainText`.
    Ref<Object> btnText1, btnText2, btnText3, gainText;
    SCENE_FIELDS(petSdk, hpText, damageText, criticalText, defenseText, nhpText, ndamageText, ncriticalText,
                 ndefenseText, skillText, summonCost, petPrice, petDetailPrice, petPriceUp, btnText1, btnText2,
                 btnText3, gainText)

    void onFrame() override {
        btnText1->hide();
        btnText2->hide();
        btnText3->setActive(Data::isStrictUI);
        gainText->setActive(!Data::isStrictUI);
    }

private:
    void showPet(int petI) override { ShowSkillProperty(petI); }

    void ShowSkillProperty(int petI) {
        skillText->text = UiMgr::self->petSkills[petI];
        ShowPrice(petI);
        // Each pair is the label for the stat now and the one for the next level. The braces fill
        // by position, so swapped labels would still compile and show the wrong numbers.
        const StatPreview::ItemRows rows{
            {hpText, nhpText}, {damageText, ndamageText}, {criticalText, ncriticalText}, {defenseText, ndefenseText}};
        rows.show(StatPreview::pet(petI), StatPreview::wornWing());
    }

    void ShowPrice(int petI) const {
        const bool isOwned = PetLevel::of(petI).isOwned();
        petPriceUp->setActive(!isOwned);
        if (isOwned) return summonCost->text.clear();
        petPrice->text = petDetailPrice->text = concat(petSdk[petI].price());
    }
};

}  // namespace

// The classes above are local to this file, so registration by name is how scenes get at them.
// PetLevelDigits shows that the string need not match the class name.
REGISTER_COMPONENT_AS(FoodNeed, "PetPanel.FoodNeed")
REGISTER_COMPONENT_AS(PetLevelDigits, "PetPanel.Level")
REGISTER_COMPONENT_AS(SkillAndProperty, "PetPanel.SkillAndProperty")

}  // namespace ember
