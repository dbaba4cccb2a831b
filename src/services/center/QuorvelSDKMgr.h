#pragma once

#include <string>

#include "engine/platform/Android.h"
#include "engine/scene/Component.h"

namespace ember {

/// The game's requests to the game center; the answers go to `QuorvelSDKCallback`. Without the SDK each request does
/// nothing or answers a fixed default.
class QuorvelSDKMgr : public Component {
public:
    static inline Ref<QuorvelSDKMgr> self;

    int appId = 0;
    /// The channels on which `UiMgr::isMobile` holds.
    Table<std::string> ChannelIDs;
    SCENE_FIELDS(appId, ChannelIDs)

    void onCreate() override;
    void onStart() override;

    void Initialize();
    const AndroidClass& getCls() const { return mJavaClass; }
    /// Asks for the server's switches.
    void getPacksList() const;
    const std::string& getChannelID();
    bool JudgeChannel();

    std::string GetUserId() const;
    void updateNickName(const std::string& nickName) const;
    void getCdKey(const std::string& giftCode) const;
    void getAddRank(const std::string& type) const;
    void setGameData(int score, int time, int distance, int deadRoadName, int otherScore, int baseScore) const;

    // The player's figures, which the game center's pages show.
    void setActivityUI(int score, int dayCharge, int totalPrice, int level, const std::string& prop) const;
    void SetRefreshData(int score, int dayCharge, int totalPrice, int level) const;
    void SetPlayerDropCount() const;

    /// Opens the notice page.
    void getAcyivityUI() const;
    void SetShowMail() const;
    void SetShowActivityPage() const;
    /// -1 without the SDK.
    int GetUnReadMailNum() const;
    void showActivityPanel(int /*uiPos*/) const {}

private:
    AndroidClass mJavaClass;
    std::string channelId;
};

}  // namespace ember
