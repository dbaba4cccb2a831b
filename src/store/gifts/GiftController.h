#pragma once

#include <string>
#include <vector>

#include "core/state/Data.h"

namespace ember {

/// Pops up the offers that the server has ordered for the screen that it sits on, one at a time.
class GiftController : public Component {
public:
    using Gift = Data::otherGiftType;

    /// Without `isStart` it goes on after the order that popped last.
    void ShowGifts(bool isStart);

    static Gift GetGiftType(int index);
    bool GetIsBuiedGift(Gift giftType);
    /// Opens the gift's panel if the player can still use what it sells.
    static void ShowGift(Gift giftType);

private:
    /// NONE when no order pops.
    Gift drawGift(bool isStart);
    void note(std::string line) { walk_.push_back(std::move(line)); }
    /// The title walks the orders every step while it waits for a gift, so a walk that would say just what the last
    /// one said says nothing.
    void sayWalk();

    Table<int> popCounts_ = Table<int>(static_cast<int>(Gift::NONE));
    int startIndex_ = 0;
    std::vector<std::string> walk_, lastWalk_;  // what the walks look at, for the console
};

}  // namespace ember
