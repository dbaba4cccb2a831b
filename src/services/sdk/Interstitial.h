#pragma once

namespace ember {

/// The advert placement of each screen that asks for an interstitial when it opens.
enum class Interstitial {
    Death = 1,
    HeroSelect = 2,
    WingUpgrade = 3,
    ChapterMap = 4,
    Victory = 5,
    Shop = 6,
    VipGift = 7,
    Pets = 8,
    WeaponUpgrade = 9,
};

/// Asks the SDK facade for it, and does not care what comes of it.
void showInterstitial(Interstitial placement);

}  // namespace ember
