#pragma once

#include <string>

#include "core/ui/DisplayModel.h"
#include "core/ui/Panel.h"

namespace ember {

class Text;

/// The base of the offer bags: small panels that show one good to a special user, and sell it from their own button.
class BuyBag : public Panel {
public:
    virtual void close() { hide(); }

protected:
    /// Each opening shows the good anew.
    virtual void showGood() {}

private:
    void onOpen() final;
};

/// A bag whose words come from tables in scene data, and which may show a hero.
class DescribedBuyBag : public BuyBag {
public:
    Table<std::string> wingTitleStrings, wingPriceNums, detailStrings;
    Ref<Text> titleText, priceText, detailText;
    Ref<Object> RolePos;
    SCENE_FIELDS(wingTitleStrings, wingPriceNums, detailStrings, titleText, priceText, detailText, RolePos)

protected:
    /// The price line says what the store of this build's channel charges for `payPoint`.
    void describe(int index, int payPoint);
    void showHero(HeroLook look) { RoleTF_ = showHeroModel(RolePos, look, RoleTF_); }

private:
    Ref<Object> RoleTF_;
};

}  // namespace ember
