#pragma once

#include <array>

#include "core/ui/DisplayModel.h"
#include "core/ui/Panel.h"

namespace ember {

class Button;
class Text;

/// The VIP privilege panel, which sells VIP2 ("super") and VIP3 ("honour"). In the names of the price objects, "vip1"
/// means the first of the two offers and "vip2" the second.
class GiftPanel : public Panel {
public:
    enum Offer { vip2, vip3 };
    struct VipItemClass {
        int CoinNum = 0, DiamondNum = 0;
        int WingId = 0;
        int SdkId = 0;
        SCENE_FIELDS(CoinNum, DiamondNum, WingId, SdkId)
    };

    Ref<Button> superVIP, honourVIP;
    Table<VipItemClass> vipItem;  // by `Offer`
    Ref<Object> superAlreadTF, honourAlreadTF;
    Ref<Object> superCostTF, superMoneyTF, honourCostTF, honourMoneyTF;
    Table<Ref<Object>> RolePos;
    double intervalTime = 5;  // between the models' gestures
    Ref<Text> vip1RMBText, vip2RMBText, vip1ShowText, vip2ShowText;
    Ref<Object> vip1RMBSpecialObj, vip2RMBSpecialObj;
    Ref<Object> vip1ShowArea, vip2ShowArea, vip1ShowAreaUnstrict, vip2ShowAreaUnstrict;
    SCENE_FIELDS(superVIP, honourVIP, vipItem, superAlreadTF, honourAlreadTF, superCostTF, superMoneyTF, honourCostTF,
                 honourMoneyTF, RolePos, intervalTime, vip1RMBText, vip2RMBText, vip1ShowText, vip2ShowText,
                 vip1RMBSpecialObj, vip2RMBSpecialObj, vip1ShowArea, vip2ShowArea, vip1ShowAreaUnstrict,
                 vip2ShowAreaUnstrict)

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void setSuper() { buy(vip2); }
    void setHonour() { buy(vip3); }
    void SetBeginDrag() { turner_.begin(); }
    /// Turns the first child of `stand`.
    void SetDrag(Ref<Object> stand) { turner_.dragSmoothly(stand->child(0)); }
    void BtnOfFree();
    /// After a purchase made from the death screen, the hero stands again.
    void close();
    SCENE_HANDLERS(setSuper, setHonour, SetBeginDrag, SetDrag, BtnOfFree, close)

private:
    /// One offer's objects.
    struct Card {
        Ref<Button> button;
        Ref<Object> ownedMark, cost, money, strictArea, otherArea;

        void show(bool isOwned) const;
    };

    void onOpen() override;
    void onClose() override;
    void showBtn() const;
    void showAction() const;
    void buy(Offer offer);
    void consumeCallBack(Offer offer);
    /// Selects the bought wing on the wing screen, if it is open.
    static void reFreshWing(int i);
    void turnToBoughtHero();
    void resumeRun();

    Table<Ref<Object>> RoleClones_;
    double intervalShowTime_ = 0;
    // Bought, and not yet acted on by a close over hero selection or a run.
    bool RechargeV2_ = false, RechargeV3_ = false;
    // A VIP bought in this opening, from the death screen.
    bool isReviving_ = false;
    ModelTurner turner_;
};

}  // namespace ember
