#pragma once

#include <array>
#include <string>

#include "core/state/OfferTable.h"
#include "core/ui/BattleCover.h"
#include "core/ui/HeldStack.h"
#include "core/ui/LogUiPos.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace ember {

class AchievePanel;
class AgePanel;
class AwakeSkillBuyBag;
class BeStrong;
class Camera;
class CapterPanel;
class DoubleGiftBoxUI;
class FieldTable;
class GamePanel;
class GiftPanel;
class GreenBag;
class HeroBag;
class Image;
class LoadPanel;
class OneVipPanel;
class PetPackPanel;
class PetPanel;
class PetsBuyBag;
class Player1PackPanel;
class Player2PackPanel;
class Player2ShopPanel;
class PlayerBuyBag;
class RecommdItem;
class RoleUpgrade;
class SaleBag;
class SecondSure;
class SelectRolePanel;
class ShopPanel;
class Skill4BuyItem;
class StartPanel;
class SuperAwakeBuyBag;
class TeachPanel;
class TipMessage;
class TipPanel;
class TreasureBuyBag;
class UpPanel;
class VipCoinChapterPanel;
class WeaponUpPanel;
class WinPanel;
class WingBuyBag;
class WingUpPanel;
class WingUpgrade;

/// What it costs to raise one pet.
struct upPetNeedCost {
    int coinBase = 0, coinAddWithLevel = 0;
    int petFoodBase = 0, diamondBase = 0;
    float costCliff = 1;  // food and diamonds grow by this factor with each level
    int maxLevel = 1;
    SCENE_FIELDS(coinBase, coinAddWithLevel, petFoodBase, diamondBase, costCliff, maxLevel)
};

/// The lasting registry of all screens, with the back key, the stat and cost tables and each hero's computed stats.
class UiMgr : public Component {
public:
    static inline Ref<UiMgr> self;

    enum class NumSpriteEnum { Yellow, Red, White, Green };
    enum class DialogueEnum { StartDia, EndDia, BossDia };

    /// One hero's stats, with the weapon and all wings and pets counted in.
    struct savaData {
        int curHp = 0;
        float damage = 0, defense = 0, arp = 0, critical = 0, curSkillHurt = 0;
        int FightingPower = 0;
    };
    struct weaponProperty {
        float arpBase = 0, arpAddWithLevel = 0;
        SCENE_FIELDS(arpBase, arpAddWithLevel)
    };
    struct playerProperty {
        float maxDefenseBase = 0, DefenseAddWithLevel = 0;
        float maxSkillHurtBase = 0, SkillHurtAddWithLevel = 0;
        Table<weaponProperty> WeaponProperty;
        float powerCoeffi = 1;
        int RoleMaxlevel = 1;
        SCENE_FIELDS(maxDefenseBase, DefenseAddWithLevel, maxSkillHurtBase, SkillHurtAddWithLevel, WeaponProperty,
                     powerCoeffi, RoleMaxlevel)
    };
    struct upNeedCost {
        int CoinBase = 0, CoinAddWithLevel = 0;
        int advanceNeedJewel = 0, oneKeyAdvanceNeedJewel = 0;
        SCENE_FIELDS(CoinBase, CoinAddWithLevel, advanceNeedJewel, oneKeyAdvanceNeedJewel)
    };
    struct upCost {
        Table<upNeedCost> Cost;  // by weapon
        SCENE_FIELDS(Cost)
    };
    struct upWingCost {
        int CoinBase = 0, CoinAddWithLevel = 0;
        int diamondBase = 0, diamondAddWithLevel = 0;
        int WingDebsCost = 0, WingDebsAddWithLevel = 0;
        SCENE_FIELDS(CoinBase, CoinAddWithLevel, diamondBase, diamondAddWithLevel, WingDebsCost, WingDebsAddWithLevel)
    };
    struct normalWingICost {
        Table<upWingCost> wingStageCost;
        SCENE_FIELDS(wingStageCost)
    };
    struct dialogue {
        Table<std::string> start, end, boss;
        SCENE_FIELDS(start, end, boss)
    };
    struct Weapon {
        Table<Template> Weapons;
        SCENE_FIELDS(Weapons)
    };
    /// Attack, critical rate, armour piercing.
    using WeaponValues = std::array<float, 3>;
    /// In the order of `Buff::Type`: hp, attack, critical rate, defence.
    using BuffValues = std::array<float, 4>;

    // Set by scene data.

    Table<playerProperty> PlayerProperty;  // by hero
    Table<upCost> weaponUpCost;            // by hero
    Table<normalWingICost> wingUpCost;     // by wing
    Table<upPetNeedCost> upPetCost;        // by pet
    Table<dialogue> PlayerDialogues;       // by chapter
    Table<std::string> petSkills;

    Ref<GamePanel> gamePanel;
    Ref<Object> GameWinPanelTF;
    Ref<WinPanel> winPanel;
    Ref<Object> DeadPanelTF;
    Ref<TeachPanel> teachPanel;
    Ref<LoadPanel> loadPanel;
    Ref<AchievePanel> achievePanel;
    Ref<TipMessage> tipMessage;
    Ref<TipPanel> tipPanel;
    Ref<StartPanel> startPanel;
    Ref<SelectRolePanel> selectRolePanel;
    Ref<RoleUpgrade> roleUpgrade;
    Ref<WeaponUpPanel> WeaponUpPanelTF;
    Ref<WingUpPanel> wingUpPanel;
    Ref<WingUpgrade> wingUpgrade;
    Ref<PetPanel> PetPanelTF;
    Ref<CapterPanel> capterPanel;
    Ref<VipCoinChapterPanel> vipCoinChapterPanel;
    Ref<Object> attackEndlessPanelObj;
    Ref<UpPanel> upSuccessPanel;
    Ref<BeStrong> beStrongPanel;
    Ref<ShopPanel> shopPanel;
    Ref<Player2ShopPanel> player2ShopPanel;
    Ref<GiftPanel> giftPanel;
    Ref<SecondSure> secondSurePanel;
    Ref<RecommdItem> recommdItemPanel;
    Ref<Skill4BuyItem> skill4BuyItemPanel;
    Ref<Player1PackPanel> player1PackPanel;
    Ref<Player2PackPanel> player2PackPanel;
    Ref<OneVipPanel> oneVipPanel;
    Ref<DoubleGiftBoxUI> doubleGiftBoxUI;
    Ref<HeroBag> heroBag;
    Ref<GreenBag> greenBag;
    Ref<SaleBag> saleBag;
    Ref<PetPackPanel> petPackPanel;
    Ref<WingBuyBag> wingBuyBag;
    Ref<PlayerBuyBag> playerBuyBag;
    Ref<PetsBuyBag> petsBuyBag;
    Ref<TreasureBuyBag> treasureBuyBag;
    Ref<SuperAwakeBuyBag> superAwakeBuyBag;
    Ref<AwakeSkillBuyBag> awakeSkillBuyBag;
    Ref<AgePanel> agePanel;

    Ref<Camera> UICamera;
    Table<Sprite> YellowNumSprites, RedNumSprites, WhiteNumSprites, GreenNumSprites;
    Table<Template> RolesPre, WingsPre, petPrefs;  // display models
    Table<Weapon> WeaponsPre;
    AudioClip uiBgAudioClip, gameBgAudioClip, uiBackBtnAudioClip, upGradeAudioClip, gameWinAudioClip;
    Table<AudioClip> uiBtnAudioClip, petAudioClip;
    bool isShowSecondMoney = false;  // purchases ask through `TipMessage` first
    /// In UiMgrFields.cpp, which spares every reader of this header the classes that the list names.
    void listFields(FieldTable& visit);

    // The open panels. A `Panel` holds its own entries.

    HeldStack<Action> PanelAction;
    HeldStack<LogUiPos> UiPos;

    Table<savaData> uselessData;  // by hero
    Table<float> playerOldPower;  // the fighting powers as last shown
    Ref<Object> RoleTF;           // the model that `CloneRole` made last

    bool isShowSecond = true;  // top-ups and diamond spends ask through `SecondSure` first
    bool isSpecialUser = false;
    bool isMobile = false;

    // The way the player came, for the opened screen and the charge log.
    bool isFromStrong = false, isFromWinPanel = false, isFromSelectRole = false, isFromShop = false;
    bool isFromChapterSelect = false, isFromWingSelect = false, isFromDead = false, isFromWeaponUp = false;

    // The server's switches.
    bool isShowBannerPlayer1 = false, isShowBannerPlayer2 = false, isShowBannerPet = false, isShowBannerVIP0 = false;
    OfferTable<bool> isShowBag;
    std::string DoubleGiftStr;

    std::string uId;
    bool isShowedGiftServerControl = false;
    int petSelect = 0;
    bool isNextWing = false;
    bool curIsMultiTouch = true;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onAfterFrame() override;

    /// Recomputes `uselessData` from the save.
    void setFightingPower();
    // With `isShowUI` the critical rate is in thousandths.
    WeaponValues getWeaponProperty(int playerI, int selectWeaponNum, int tempLvl, bool isShowUI) const;
    BuffValues getWingProperty(int normalWingI, int wingStageLevel, bool isShowUI) const;
    BuffValues getAllWingProperty(bool isShowUI) const;
    BuffValues getPetProperty(int petI, int tlevel, bool isShowUI) const;
    BuffValues getAllPetPrperty(bool isShowUI) const;

    /// The index into `WingsPre`.
    static int GetWingPre(int PlayerI, int tempWingI);
    // `TF` is any object in the canvas that shows the model.
    Ref<Object> CloneRole(int RoleI, Ref<Object> RolePos, Ref<Object> TF);
    /// Only hero 0 has a second weapon.
    std::array<Ref<Object>, 2> CloneWeapon(int RoleI, int WeaponI, Ref<Object> roleTF, Ref<Object> TF) const;
    Ref<Object> CloneWing(int RoleI, int WingI, Ref<Object> roleTF, Ref<Object> TF) const;

    /// Draws the lowest digits of `number`, the units last. `isCell` shows and hides each image's parent instead of
    /// the image, and `isShowZero` keeps leading zeros.
    void SetImageNumber(int number, const Table<Ref<Image>>& images, NumSpriteEnum numSpriteEnum, bool isCell = false,
                        bool isShowZero = false) const;
    Sprite GetnumberSprite(NumSpriteEnum numSpriteType, int i) const;

    /// Offers a gift that the server has pushed for the current page.
    void ShowGift(bool isStart);
    /// Hides the VIP entries once there is nothing left to buy behind them.
    void hideGiftPanel();

    // The store's grants, none of which saves, and its random offer.
    void achiveHeroBag();
    void achiveGreenBag();
    void achiveVip1();
    void achiveVip2();
    void achiveVip3();
    void SetRandomShowPackPanel();

private:
    void handleBackKey();
    void refreshMultiTouch();

    BattleCover battleCover_;
};

}  // namespace ember
