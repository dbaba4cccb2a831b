#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "services/SceneInstance.h"

namespace ember {

class SDKCallbackInf;

/// The object to which the SDKs send what no request has asked for.
class SDKLinkUI : public Component, public SceneInstance<SDKLinkUI> {
public:
    static constexpr const char* objectName = "SDKLinkUI";

    /// Gives an object of the right name its link, if there is no link yet.
    static void CheckEnv();

    std::function<void(const std::string&)> uploadRankCB, getRanksDataCB;

    /// Empty until the facade has started.
    Ref<SDKCallbackInf> inf();

    void onCreate() override;

    void giveUserReward(const std::string& data);
    void AddItem(const std::string& data) { giveUserReward(data); }
    void reduceUserItems(const std::string& items);
    void getNeverReadMailNum();
    void OnUploadRankScoreResultReceiver(const std::string& data);
    void OnGetRankDataResultReceiver(const std::string& data);
    // These two only hand on; `DefaultSDKInfImpl` is what delivers missed orders.
    void ZELMissionOrders(const std::string& data);
    void MissionOrders(const std::string& data);
    void RefuseStoragePermission();
    SCENE_MESSAGES(giveUserReward, AddItem, reduceUserItems, getNeverReadMailNum, OnUploadRankScoreResultReceiver,
                   OnGetRankDataResultReceiver, ZELMissionOrders, MissionOrders, RefuseStoragePermission)

private:
    Ref<SDKCallbackInf> _inf;
};

}  // namespace ember
