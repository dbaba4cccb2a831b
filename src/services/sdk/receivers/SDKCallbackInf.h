#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace ember {

class SDKCallback;

/// The user module's receiver of the game center's events.
class SDKCallbackInf : public Component {
public:
    /// While it is empty, as it is in this game, most messages end in their log line.
    std::shared_ptr<SDKCallback> callback;

    static void PrintLog(const std::string& message);

    void onCreate() override { object().keepAcrossLevels(); }

    void onMailCountChanged(const std::string& data);
    void UseUIMode(const std::string& data);
    void jumpPage(const std::string& data);
    void giveUserReward(const std::string& data);
    void reduceUserItems(const std::string& items);
    void onGotCDKey(const std::string& data);
    void onGotPackListData(const std::string& data);
    void commonMethod(const std::string& data);
    SCENE_MESSAGES(onMailCountChanged, UseUIMode, jumpPage, giveUserReward, reduceUserItems, onGotCDKey,
                   onGotPackListData, commonMethod)
};

}  // namespace ember
