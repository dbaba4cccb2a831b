#pragma once

namespace ember {

/// The rewarded-video placement of each screen that has a free-diamond button.
enum class VideoPlacement {
    HeroSelect = -1,
    WingScreen = -2,
    ChapterMap = -3,
    Victory = -4,
    Title = -5,
    MaxLevelBag = -6,
    HeroUpgrade = -7,
    Shop = -8,
    VipPanel = -9,
    PetScreen = -10,
    PetPack = -11,
    WeaponUpgrade = -12,
};

/// Plays the rewarded video; one that is watched to the end pays diamonds.
void offerFreeDiamonds(VideoPlacement placement);

}  // namespace ember
