#pragma once

#include "engine/scene/Binding.h"
#include "menus/upgrades/HeroLevelButtons.h"

namespace ember {

class Button;
class Image;

/// The buttons of the hero upgrade: one level for coins or, higher up, for diamonds, and all of them for money.
class BtnCtl : public HeroLevelButtons {
public:
    struct upCost {
        int CoinBase = 0, CoinAddWithLevel = 0;
        int DiamondBase = 0, DiamondAddWithLevel = 0;
        int CoinBecomeDiamondLevel = 0;
        SCENE_FIELDS(CoinBase, CoinAddWithLevel, DiamondBase, DiamondAddWithLevel, CoinBecomeDiamondLevel)
    };

    Table<upCost> upGradeNeed;  // by hero
    Ref<Button> UpgradeBtn, AdvanceBtn;
    Ref<Object> NeedTF;
    Ref<Text> NeedText, oneKeyAdvanceRMBText1Down;
    Ref<Image> CoinIma, DiamondIma;
    SCENE_FIELDS_AFTER(HeroLevelButtons, upGradeNeed, UpgradeBtn, AdvanceBtn, NeedTF, NeedText,
                       oneKeyAdvanceRMBText1Down, CoinIma, DiamondIma)

    /// After every change of level.
    Event SuccessAction;

    void onEnable() override { SetBtnShow(); }
    void onStart() override;

    void Upgrade();
    void OneKeyAdvanceJudge();
    SCENE_HANDLERS(Upgrade, OneKeyAdvanceJudge)
    /// Without the special users' offer bag, which calls this; the screen need not be open.
    void OneKeyAdvance();

private:
    struct Price {
        bool isInDiamonds;
        int amount;
    };

    Price priceOf(const HeroLevel& hero) const;
    void SetBtnShow() const;
    /// False for a shortage.
    bool payForLevel(int playerI);
    void showAdvanceSuccess();
};

}  // namespace ember
