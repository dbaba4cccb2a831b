#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace ember {

/// Every purchase with real money goes through here, one at a time. The caller's success action grants the goods and
/// saves. Off Android a purchase succeeds at once.
class Payment : public Component {
public:
    static inline Ref<Payment> self;

    /// A request waits for its answer, with no time-out. Further requests are dropped meanwhile, and the player is
    /// told why.
    bool isPaying = false;
    int payPointI = 0;
    /// When the last request was taken, in unscaled seconds.
    double askedAt = 0;

    /// The request has waited longer than a screen holds the player for it. The bridge still waits.
    bool hasWaitedTooLong() const;

    void onCreate() override;
    void onStart() override;

    /// How long the goods of a request can be given, such as a revive, which its run takes along when it ends. A
    /// success that comes once `holds` is false is nobody's: nothing runs, and neither the purchase nor its price
    /// count.
    struct While {
        std::function<bool()> holds;
    };

    /// Also notes that the player has asked for a purchase, whatever comes of it.
    void SetBuy(int payPoint, Action succeedAction, While isWanted = {});
    /// Each action runs at most once. A success that comes late, after a failure, still runs `succeedAction`.
    void SetBuy(int payPoint, Action succeedAction, Action loseAction, While isWanted = {});

    void handleResult(const std::string& result);
    SCENE_MESSAGES(handleResult)

    /// The price in yuan on this build's channel; 0 for an unknown pay point.
    float GetRmb(int payPoint) const;

    void ExitGame() const;
    std::string GetAbout() const;
    std::string GetHelp() const;
    bool GetIsMoreGame() const;
    void SetMoreGame() const;

private:
    void charge(int payPoint, Action succeedAction, Action loseAction, While isWanted);
    /// True, with a tip for the player, while another request waits.
    bool dropsRequest() const;
    void deliver();
    void recordSpend() const;
    void countPurchase(int payPoint) const;

    Action paySucceedAction, payLoseAction;
    While isWanted_;
    /// The last request has not succeeded yet.
    bool isUndelivered_ = false;
};

}  // namespace ember
