#pragma once

#include "engine/scene/Object.h"

namespace ember {

/// The one layout rule of the store: a good shows either its buy-style button, which carries the price, or its
/// receive-style button, which has the price in small type.
struct BuyButtons {
    Ref<Object> buy;
    Ref<Object> receive;
    /// Stands in for `buy` on the UUC channel, where there is one.
    Ref<Object> buyOnUUC = nullptr;

    /// The buy style holds under the strict price display, and for a special user where the screen tells them apart.
    void show(bool isSpecialUser = false) const;
    void hide() const;
    /// `hide` and the bought mark, or `show` without it.
    void showUnlessOwned(bool isOwned, const Ref<Object>& boughtMark, bool isSpecialUser = false) const;
};

}  // namespace ember
