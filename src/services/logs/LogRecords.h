#pragma once

#include <string>

// The four analytics records. Their fields stand in the order in which they are sent.
namespace ember {

/// A button pressed on a screen: the screen, the button, and the good if there is one.
struct PageLog {
    int type = 1;
    std::string OriPage;
    std::string GoalPage;
    std::string remark;
};

/// A purchase that succeeded.
struct ChargeLog {
    ChargeLog() = default;
    /// Filled from the game state. Fails for a pay point that is not in the table.
    explicit ChargeLog(int payPoint);

    float chargeCnt = 0;  // yuan
    int sdkId = 0;
    int capterLevel = 0;
    int capterMaxLevel = 0;
    std::string consumeItem;
    int uiPos = 0;
};

/// Coins, diamonds or an item spent.
struct ConsumeLog {
    ConsumeLog() = default;
    /// The rest is filled from the game state.
    ConsumeLog(int consumeCardNum, int ConsumeNum, int ConsumeType, int ConsumeItemId, int ConsumeItemLevel);

    int itemID = 0;  // what was bought
    int capterLevel = 0;
    int capterMaxLevel = 0;
    int ConsumeCardNum = 0;  // what it was paid with
    int consumeDiamond = 0;  // how much of that
    std::string consumeItem;
    int uiPos = 0;
};

/// The end of a run, won or lost.
struct DeathLog {
    int score = 0;
    int distance = 0;
    int capterLevel = 0;
    int reviveCnt = 0;
    std::string itemConsume;
    int diamond = 0;
    int result = 0;
    std::string itemHave;
    int achieveStar = 0;
    int coinGet = 0;
    int capterTime = 0;
    int hard = 0;
    std::string heroProperty;
};

}  // namespace ember
