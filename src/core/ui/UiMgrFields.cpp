#include "battle/hud/GamePanel.h"
#include "battle/results/WinPanel.h"
#include "battle/tutorial/TeachPanel.h"
#include "core/run/LoadPanel.h"
#include "core/ui/AchievePanel.h"
#include "core/ui/TipMessage.h"
#include "core/ui/TipPanel.h"
#include "core/ui/UiMgr.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"
#include "menus/chapters/CapterPanel.h"
#include "menus/chapters/VipCoinChapterPanel.h"
#include "menus/heroes/BeStrong.h"
#include "menus/heroes/SelectRolePanel.h"
#include "menus/pets/PetPanel.h"
#include "menus/title/StartPanel.h"
#include "menus/upgrades/RoleUpgrade.h"
#include "menus/upgrades/UpPanel.h"
#include "menus/upgrades/WeaponUpPanel.h"
#include "menus/wings/WingUpPanel.h"
#include "menus/wings/WingUpgrade.h"
#include "services/interface/AgePanel.h"
#include "store/bags/AwakeSkillBuyBag.h"
#include "store/bags/PetsBuyBag.h"
#include "store/bags/PlayerBuyBag.h"
#include "store/bags/SuperAwakeBuyBag.h"
#include "store/bags/TreasureBuyBag.h"
#include "store/bags/WingBuyBag.h"
#include "store/gifts/DoubleGiftBoxUI.h"
#include "store/offers/CascadeBags.h"
#include "store/offers/GiftPanel.h"
#include "store/offers/OneVipPanel.h"
#include "store/offers/PackPanels.h"
#include "store/offers/RecommdItem.h"
#include "store/offers/Skill4BuyItem.h"
#include "store/purchase/SecondSure.h"
#include "store/shop/Player2ShopPanel.h"
#include "store/shop/ShopPanel.h"

#define LIST(...) visit(#__VA_ARGS__, __VA_ARGS__)

namespace ember {

REGISTER_COMPONENT(UiMgr)

void UiMgr::listFields(FieldTable& visit) {
    LIST(PlayerProperty, weaponUpCost, wingUpCost, upPetCost, PlayerDialogues, petSkills, isShowSecondMoney);
    LIST(UICamera, YellowNumSprites, RedNumSprites, WhiteNumSprites, GreenNumSprites);
    LIST(RolesPre, WeaponsPre, WingsPre, petPrefs);
    LIST(uiBgAudioClip, gameBgAudioClip, uiBackBtnAudioClip, upGradeAudioClip, gameWinAudioClip);
    LIST(uiBtnAudioClip, petAudioClip);

    // Shared screens.
    LIST(loadPanel, achievePanel, tipMessage, tipPanel, agePanel);

    // Battle.
    LIST(gamePanel, teachPanel, GameWinPanelTF, winPanel, DeadPanelTF);

    // Title and chapters.
    LIST(startPanel, capterPanel, vipCoinChapterPanel, attackEndlessPanelObj, beStrongPanel);

    // Heroes, weapons, wings and pets.
    LIST(selectRolePanel, WeaponUpPanelTF, wingUpPanel, PetPanelTF, roleUpgrade, wingUpgrade, upSuccessPanel);

    // The store.
    LIST(shopPanel, player2ShopPanel, giftPanel, secondSurePanel);
    LIST(wingBuyBag, playerBuyBag, petsBuyBag, treasureBuyBag, superAwakeBuyBag, awakeSkillBuyBag);

    // Offers.
    LIST(greenBag, saleBag, heroBag, oneVipPanel, petPackPanel, player1PackPanel, player2PackPanel);
    LIST(skill4BuyItemPanel, recommdItemPanel, doubleGiftBoxUI);
}

}  // namespace ember
