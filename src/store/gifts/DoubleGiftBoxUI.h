#pragma once

#include "core/ui/Panel.h"

namespace ember {

class Text;

/// A pop-up of two pages: a free gift, then a second one that is free or paid. It takes no pause, and a free page can
/// be left only by claiming it: there the back key does nothing, and on the paid page it closes the box as × does.
class DoubleGiftBoxUI : public Panel {
public:
    struct Page {
        bool isFree = true;
        bool isLast = false;
        bool isNextGift = false;  // the page after this one is the paid one
    };

    Ref<Object> btnClose, rlFreeReward, rlGiftReward;
    Ref<Text> labBtn, dimondPrice, coinPrice;
    Ref<Object> freeTitle, chargeTitle;  // each is shown on the other's page
    SCENE_FIELDS(btnClose, rlFreeReward, rlGiftReward, labBtn, dimondPrice, coinPrice, freeTitle, chargeTitle)

    static void Show(Page page);
    void ShowPage(Page page);

    void OnClickBuy();
    // NOLINTNEXTLINE(bugprone-virtual-near-miss): the name that scene data binds, not the panel's own close
    void OnClose() { hide(); }
    /// The paid page closes once its purchase has gone through.
    void OnBuyGiftResult(bool result) {
        if (result) hide();
    }
    SCENE_HANDLERS(OnClickBuy, OnClose)

private:
    void onOpen() override;

    struct Gift {
        int diamonds;
        int coins;
    };
    static constexpr Gift freeGift{.diamonds = 3, .coins = 200};
    static constexpr Gift paidGift{.diamonds = 10, .coins = 2000};

    void freeDoubleGiftCallBack();
    void give(Gift gift);

    Page page_;
};

}  // namespace ember
