#pragma once

#include "core/state/OfferTable.h"
#include "core/ui/AchievePanel.h"
#include "store/offers/OfferPanel.h"

namespace ember {

/// The base of the three bags that the offer cascade opens. A bag counts as bought once its purchase is asked for.
class CascadeBag : public OfferPanel {
public:
    Ref<Object> RolePos;
    SCENE_FIELDS_AFTER(OfferPanel, RolePos)

    virtual OfferBag kind() const = 0;
    /// Its flag in the save.
    virtual bool& isBought() const = 0;
    /// Opens it as the offer cascade does, by the bag's own opener.
    virtual void offer() = 0;

    void onCreate() override;
    /// Offers the bags after this one, by hero selection's rules whichever screen is open.
    void close();
    /// Nothing: the buttons' pictures come from scene data.
    void showBtnImg() {}

protected:
    /// `grant` gives the goods and answers what the reward popup lists; hero selection then turns to `playerI`.
    void sell(int payPoint, int playerI, std::function<Table<AchiveItemPro>()> grant);

private:
    void onOpen() override;
};

/// Coins and diamonds for next to nothing.
class GreenBag : public CascadeBag {
public:
    int GreenBagId = 0;
    SCENE_FIELDS_AFTER(CascadeBag, GreenBagId)

    static Table<AchiveItemPro> contents();
    OfferBag kind() const override { return OfferBag::Green; }
    void showGreenBag() { show(); }
    void offer() override { showGreenBag(); }
    bool& isBought() const override;

    void buyGreenBag();
    SCENE_HANDLERS(buyGreenBag, close)
};

/// The VIP1 bundle.
class SaleBag : public CascadeBag {
public:
    int OneVipId = 0;
    SCENE_FIELDS_AFTER(CascadeBag, OneVipId)

    OfferBag kind() const override { return OfferBag::Sale; }
    void showSaleBag() { show(); }
    void offer() override { showSaleBag(); }
    bool& isBought() const override;

    void buySaleBag();
    SCENE_HANDLERS(buySaleBag, close)
};

/// Hero 2 with some of every supply.
class HeroBag : public CascadeBag {
public:
    int HeroBagId = 0;
    SCENE_FIELDS_AFTER(CascadeBag, HeroBagId)

    OfferBag kind() const override { return OfferBag::Hero; }
    void showHeroBag() { show(); }
    void offer() override { showHeroBag(); }
    bool& isBought() const override;

    void buyHeroBag();
    void closeHeroBag() { close(); }
    SCENE_HANDLERS(buyHeroBag, closeHeroBag)
};

}  // namespace ember
