#pragma once

#include "core/state/OfferTable.h"

namespace ember {

/// What each of the four screens runs when it opens: once a chapter is passed, it may open one offer bag.
void runOfferCascade(OfferScreen screen);

/// Gives the first eligible bag, from `first` on, its one draw. A lost draw opens nothing.
void offerBag(OfferScreen screen, OfferBag first);

}  // namespace ember
