#include "services/video/VideoPlayManager.h"

#include "engine/scene/Registry.h"
#include "services/sdk/ZELSDK.h"

namespace ember {

REGISTER_COMPONENT(VideoPlayManager)

void VideoPlayManager::PlayVideo(int position, Action videoOverAction) {
    ZELSDK::ShowAdAndVideo(position, [=](bool ok, PushType, AdPlayResultCode, int) {
        if (ok) videoOverAction();
    });
}

}  // namespace ember
