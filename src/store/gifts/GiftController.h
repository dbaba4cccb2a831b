#pragma once

#include "core/state/Data.h"

namespace ember {

/// Pops up the offers that the server has ordered for the screen that it sits on, one at a time.
class GiftController : public Component {
public:
    using Gift = Data::otherGiftType;

    /// Without `isStart` it goes on after the order that popped last.
    void ShowGifts(bool isStart);

    static Gift GetGiftType(int index);
    static bool GetIsBuiedGift(Gift giftType);
    /// Opens the gift's panel if the player can still use what it sells.
    static void ShowGift(Gift giftType);

private:
    Table<int> popCounts_ = Table<int>(static_cast<int>(Gift::NONE));
    int startIndex_ = 0;
};

}  // namespace ember
