/*
 * Plays a rewarded video for a screen and pays ten diamonds from its callback.
 */
#include "store/purchase/FreeDiamonds.h"

#include "core/state/Data.h"
#include "services/video/VideoPlayManager.h"
#include "store/purchase/Purchase.h"

namespace ember {

void offerFreeDiamonds(VideoPlacement placement) {
    VideoPlayManager::PlayVideo(static_cast<int>(placement), [] {
        constexpr int reward = 10;
        Data::self->addDiamonds(reward);
        // This grant bypasses `Purchase::pay`, so it has to ask for the save.
        Data::self->SetSaveData();
        Purchase::showRewards({{achieveType::Diamond, reward}});
    });
}

}  // namespace ember
