/*
 * Decides which offer pops up by itself. The bag cascade walks the bags in a fixed order and gives
 * one draw to the first that is unbought, enabled for the screen and below its show limit. The
 * pack banner instead picks at random among the enabled packs that the player still lacks.
 */
#include "store/offers/OfferCascade.h"

#include <algorithm>

#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Random.h"
#include "store/offers/CascadeBags.h"
#include "store/offers/Chance.h"
#include "store/offers/PackPanels.h"

namespace ember {

void runOfferCascade(OfferScreen screen) {
    if (Data::self->savePassChapterI > 0) offerBag(screen, OfferBag::Green);
}

void offerBag(OfferScreen screen, OfferBag first) {
    UiMgr& ui = *UiMgr::self;
    for (const Ref<CascadeBag>& bag : std::array<Ref<CascadeBag>, 3>{ui.greenBag, ui.saleBag, ui.heroBag}) {
        const OfferBag kind = bag->kind();
        Data::BagRule& rule = Data::self->bagRules.at(kind, screen);
        const bool isEligible = !bag->isBought() && ui.isShowBag.at(kind, screen) && rule.showTimes < rule.showMaxTimes;
        // The comparison needs the values of `OfferBag` to rise in the order of the array above.
        if (kind < first || !isEligible) continue;
        // The draw is from 1 to 99, so a probability of 30 wins on 1 to 30. Only a win uses up one
        // of the bag's showings.
        if (winsOfferDraw(rule.probability)) {
            ++rule.showTimes;
            bag->offer();
        }
        return;
    }
}

void UiMgr::SetRandomShowPackPanel() {
    const Data& data = *Data::self;
    // One missing pet is enough: levels of 3, 0 and 2 have a minimum of 0. The list must not be
    // empty.
    const bool lacksPet = std::ranges::min(data.savePetLevels) <= 0;
    Table<Ref<PackPanel>> candidates;
    if (isShowBannerPet && lacksPet) candidates.emplace_back(petPackPanel);
    if (isShowBannerPlayer1 && data.savePlayers[1].level <= 0) candidates.emplace_back(player1PackPanel);
    if (isShowBannerPlayer2 && data.savePlayers[2].level <= 0) candidates.emplace_back(player2PackPanel);
    if (!candidates.empty()) Random::pick(candidates)->show();
}

}  // namespace ember
