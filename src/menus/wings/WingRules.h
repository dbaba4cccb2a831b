#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "menus/upgrades/Upgrades.h"

namespace ember {

/// One wing's level against its cap, and what the next level costs: coins with feathers, or diamonds alone.
struct WingLevel {
    int wingI = 0;
    int WingStageLevel = 0;
    int maxStageLevel = 0;
    int upGradeCoinCost = 0, upGradeFeatherCost = 0, upGradeDiomandCost = 0;

    static WingLevel of(int wingI);

    bool isOwned() const { return WingStageLevel > 0; }
    bool isFull() const { return WingStageLevel >= maxStageLevel; }
    bool canRise() const { return isOwned() && !isFull(); }
};

/// The current hero's wing, owned or only tried on; -1 for none.
int wornWingI();
/// Any wing but the first, which is too plain to tempt anybody.
int randomShowpieceWing();

/// The sale of one wing to the hero who is current when it begins.
class WingSale {
public:
    WingSale(int wingI, const SaleRow& row);

    /// Runs `proceed` once the price has been confirmed, in a build that asks.
    void confirm(const std::string& shownName, Action proceed) const;
    /// A page log whose goal is the price followed by `verb`.
    void log(const std::string& page, const char* verb) const;
    /// Takes the money and grants the wing; then `onGranted` runs, and the success is shown.
    void pay(Action onGranted = {}) const;

private:
    int playerI_, wingI_;
    SaleRow row_;
};

}  // namespace ember
