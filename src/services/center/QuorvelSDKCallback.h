#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/base/Json.h"
#include "engine/scene/Component.h"
#include "services/SceneInstance.h"

namespace ember {

/// Turns the game center's messages into game state: the server's switches, rewards, gift codes and discounts.
class QuorvelSDKCallback : public Component, public SceneInstance<QuorvelSDKCallback> {
public:
    static Ref<QuorvelSDKCallback> self() { return Instance(); }

    /// The server's wish that an offer pop up.
    struct Order {
        int one = 0;    // a `Data::otherGiftType`
        int two = 0;    // on this `LogUiPos`
        int three = 0;  // with this chance in percent
        int four = -1;  // at most this often
        bool operator==(const Order&) const = default;
    };

    enum class giftType { green, sale, hero };
    enum class giftShowPanel { selectRolePanel, wingPanel, petPanel, chapterPanel };
    /// The server's limits for one offer bag on one screen.
    struct giftDetail {
        giftType giftId{};
        giftShowPanel panelId{};
        int maxShowTimes = 0;
        int probability = 0;
    };

    /// Of the last answer that carried any.
    Table<Order> showGifts;
    /// Of all answers so far, oldest first.
    Table<giftDetail> allGiftBox;

    void getPacksListBack(const std::string& text);
    void giveUserReward(const std::string& text);
    void addUserItem(const std::string& text) { giveUserReward(text); }
    void reduceUserItems(const std::string& text);
    void getCdkeyBack(const std::string& text);
    void discount(const std::string& text);
    void GetNeverReadMailNum();
    void getRankBack(const std::string& /*text*/) {}
    void updateNameBack(const std::string& /*text*/) {}
    SCENE_MESSAGES(getPacksListBack, giveUserReward, addUserItem, reduceUserItems, getCdkeyBack, discount,
                   GetNeverReadMailNum, getRankBack, updateNameBack)

private:
    /// A reward code and its amount.
    using Reward = std::array<int, 2>;

    // The switches, in ServerSwitches.cpp.
    static Table<Order> GetOrders(std::string_view value);
    static std::optional<Order> GetOneOrder(std::string_view part);
    static void oppoSpecialHandle();
    static void applyStrictDisplay(const std::optional<std::string>& value);
    void applyGiftOrders(const std::optional<std::string>& value);
    void addGiftBoxes(std::string_view value);
    void setGiftBoxInfo() const;

    // The rewards, in QuorvelSDKCallback.cpp.
    static std::optional<Reward> readReward(std::string_view entry);
    static void SetAddData(Reward reward, bool isReduce);
    static void redeem(const std::string& element);
};

}  // namespace ember
