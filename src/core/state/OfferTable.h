#pragma once

#include <array>
#include <cstddef>

#include "engine/scene/FieldList.h"

namespace ember {

/// The three offer bags, in the order in which a screen tries them.
enum class OfferBag { Green, Sale, Hero };
/// The four screens that may open with an offer bag.
enum class OfferScreen { Role, Chapter, Wing, Pet };

/// One value for each offer bag on each screen.
template <class T>
struct OfferTable {
    using Row = std::array<T, 4>;

    Row green{}, sale{}, hero{};
    SCENE_FIELDS(green, sale, hero)

    T& at(OfferBag bag, OfferScreen screen) {
        Row& row = bag == OfferBag::Green ? green : bag == OfferBag::Sale ? sale : hero;
        return row.at(static_cast<std::size_t>(screen));
    }
};

}  // namespace ember
