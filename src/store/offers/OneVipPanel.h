#pragma once

#include "store/offers/OfferPanel.h"

namespace ember {

/// The one-yuan wing offer, which sells the VIP1 bundle.
class OneVipPanel : public OfferPanel {
public:
    Ref<Object> goOnPlayBtn, RolePos;
    int OneVipId = 0;
    SCENE_FIELDS_AFTER(OfferPanel, goOnPlayBtn, RolePos, OneVipId)

    void onCreate() override;

    /// `act` is what the go-on button runs; closing or buying does not.
    void showOneVip(bool isShowGoOnPlay, Action act = {});

    void buyOneVip();
    void goToPlay();
    void closeOneVipPanel();
    /// Nothing: the buttons' pictures come from scene data.
    void showBtnImg() {}
    SCENE_HANDLERS(buyOneVip, goToPlay, closeOneVipPanel)

private:
    void onOpen() override;
    void onClose() override;

    Action goPlay_;
};

}  // namespace ember
