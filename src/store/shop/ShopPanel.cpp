/*
 * Runs the store window: openOn picks the tab and switches its parts, then shows the panel, and
 * onOpen takes the pause, the page and the back key. The tab has to be stored before show(),
 * because onOpen reads it. Close undoes the teach panel's step aside.
 */
#include "store/shop/ShopPanel.h"

#include "battle/tutorial/TeachPanel.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/scene/Registry.h"
#include "services/sdk/Interstitial.h"
#include "store/purchase/FreeDiamonds.h"
#include "store/shop/CoinDiamond.h"
#include "store/shop/Pack.h"
#include "store/shop/Recommend.h"
#include "store/shop/StartBag.h"

namespace ember {

REGISTER_COMPONENT_AS(ShopPanel, "ShopPanel.ShopPanel")

void ShopPanel::openOn(LogUiPos tab) {
    tab_ = tab;
    const bool isPackTab = tab == LogUiPos::Player1Shop;
    pack->object().setActive(isPackTab);
    coinDiamond->object().setActive(!isPackTab);
    PetItem->setActive(!isPackTab);
    startBag->object().setActive(!isPackTab);
    show();
    holdPage(tab);  // it may have been open on the other tab
}

void ShopPanel::onOpen() {
    holdPause();
    holdPage(tab_);
    holdBackKey([this] { Close(); });
    Data::self->SetPlaySpeakAC(playerAC);
    UiMgr::self->teachPanel->stepAside();
    showInterstitial(Interstitial::Shop);
}

void ShopPanel::onStart() {
    showHeroModel(RolePos, {.hero = 1, .weapon = HeroLook::bestWeapon, .wing = 4});
}

void ShopPanel::Close() {
    // Recommend::buyItem picks the page name for its log by this flag, so it must not outlast the
    // visit to the store.
    UiMgr::self->isFromShop = false;
    UiSound::back();
    hide();
    UiMgr::self->teachPanel->stepBack();
}

// This clears just the win panel flag; the teach panel steps back in Close, not here.
void ShopPanel::onClose() {
    UiMgr::self->isFromWinPanel = false;
}

void ShopPanel::BtnOfFree() {
    offerFreeDiamonds(VideoPlacement::Shop);
}

}  // namespace ember
