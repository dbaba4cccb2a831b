#pragma once

#include <map>

namespace ember {

/// The screens that ask for the double gift box, by the server's numbers.
enum class GiftPushPageId { None, Main, RoleSelect, ChapterSelect, Revive, Discount };

/// The server's rule for the double gift box on one screen.
struct DoubleGiftBoxItem {
    static constexpr int bothPagesFree = 1;

    int giftType = 0;
    int pageId = 0;
    int showRate = 0;  // percent
    int showTime = 0;  // the most shows since start-up, on all screens together
};

/// Decides when the double gift box opens. After the player's first request for a purchase it never does.
class DoubleGiftBoxManager {
public:
    static DoubleGiftBoxManager& Instance();

    void TryShow(GiftPushPageId pageId);

private:
    /// Only until the server's text has given one rule; a later text is not seen.
    void TryReadServerConfig();

    std::map<GiftPushPageId, DoubleGiftBoxItem> configs;
    int alreadyShowTimes = 0;
};

}  // namespace ember
