// Lets the game start while these panels have no sources yet. Goes when they have.
extern "C" {
[[gnu::weak]] void* _ZTIN5ember11CoinDiamondE[3];
[[gnu::weak]] void* _ZTIN5ember9GiftPanelE[3];
[[gnu::weak]] void* _ZTIN5ember4PackE[3];
[[gnu::weak]] void* _ZTIN5ember10SecondSureE[3];
[[gnu::weak]] void* _ZTIN5ember9ShopPanelE[3];
[[gnu::weak]] void* _ZTIN5ember16Player2PackPanelE[3];
[[gnu::weak]] void* _ZTIN5ember8BeStrongE[3];
[[gnu::weak]] void* _ZTIN5ember13Skill4BuyItemE[3];
[[gnu::weak]] void* _ZTIN5ember11RecommdItemE[3];
[[gnu::weak]] void* _ZTIN5ember10PetsBuyBagE[3];
[[gnu::weak]] void* _ZTIN5ember10WingBuyBagE[3];
[[gnu::weak]] void* _ZTIN5ember12PetPackPanelE[3];
[[gnu::weak]] void* _ZTIN5ember16SuperAwakeBuyBagE[3];
}
