// Purchases and saves that a kill, a full disk, a folder that cannot be written or a file cut short interrupt: the next
// start always finds a whole save that holds all that was committed.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "Faults.h"
#include "GameTest.h"
#include "TemporaryFolder.h"
#include "core/state/Data.h"
#include "engine/base/Random.h"
#include "engine/platform/Disk.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PrefsFile.h"
#include "store/shop/CoinDiamond.h"

namespace ember {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// Takes from this process the powers by which root reads, writes and changes what its permissions forbid.
bool dropPowerOverPermissions() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct powers[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, powers) != 0) return false;
    for (const int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        powers[power / 32].effective &= ~(1U << (power % 32));
    }
    return syscall(SYS_capset, &header, powers) == 0;
}

/// The store's first currency pack: 10000 coins.
constexpr int coinPack = 0, coinsAPack = 10000;

/// What a start found in the save, or what a running game knows to be committed.
struct Account {
    int purchases = 0, coins = 0, spent = 0;
    bool isWhole = true;
};

struct Report {
    enum class Kind { Found, Committed } kind;
    Account account;
    /// Since the game began to start.
    long microseconds = 0;
};

/// The player buys coins once, which saves. False if the coins never came.
[[nodiscard]] bool buyCoins(Session& game) {
    const int before = Data::self->savePayNum;
    game.find<CoinDiamond>()->CoinDiamondBuy(coinPack);
    return game.waitFor([&] { return Data::self->savePayNum > before; }, 5);
}

Account accountOf(const Json& prefs) {
    const auto number = [&](std::string_view key) { return prefs[key].isNull() ? 0 : prefs[key].asInt(); };
    return {number("PayNum"), number("Coin"), number("AllPayRmbNum")};
}

/// Starts the game on the save, reports what it found, and buys coins, starting again now and then, until it has
/// bought `purchases` or is killed.
[[noreturn]] void buyUntilKilled(const fs::path& folder, int report, int purchases) try {
    const auto began = std::chrono::steady_clock::now();
    const auto send = [&](Report::Kind kind, const Account& account) {
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);
        const Report message{kind, account, elapsed.count()};
        if (write(report, &message, sizeof message) != sizeof message) std::_Exit(2);
    };
    Session game;
    game.options.saveFolder = folder;
    const auto start = [&] {
        game.start();
        Account found = accountOf(game.prefs());
        found.isWhole = Platform::takeNotices().empty();
        send(Report::Kind::Found, found);
    };
    start();
    for (int bought = 1; bought <= purchases; ++bought) {
        if (!buyCoins(game)) std::_Exit(3);
        send(Report::Kind::Committed, accountOf(game.prefs()));
        if (bought % 3 == 0) {
            game.quit();
            start();
        }
    }
    std::_Exit(0);
} catch (...) {
    std::_Exit(6);
}

class SaveUnderFire : public GameTest {
protected:
    /// One child game, killed after that long unless it has bought its coins by then. Its reports, oldest first.
    std::vector<Report> playKilledAfter(long microseconds, int purchases, bool* wasKilled) {
        int report[2];
        EXPECT_EQ(pipe(report), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(report[0]);
            if (microseconds > 0) armKill(microseconds);
            buyUntilKilled(folder.path, report[1], purchases);
        }
        close(report[1]);
        std::vector<Report> reports;
        for (Report message{}; read(report[0], &message, sizeof message) == sizeof message;) reports.push_back(message);
        close(report[0]);
        int status = 0;
        waitpid(child, &status, 0);
        *wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        EXPECT_TRUE(*wasKilled || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
        return reports;
    }

    Account saved() { return accountOf(game.prefs()); }

    TemporaryFolder folder;
    const fs::path file = folder.path / PrefsFile::name;
};

// EMBERWING_KILLS sets the number of kills.
TEST_F(SaveUnderFire, AKillAtAnyMomentOfAPurchaseOrASaveLeavesAWholeSaveWithAllThatWasCommitted) {
    const char* wanted = std::getenv("EMBERWING_KILLS");
    const int kills = wanted ? std::atoi(wanted) : 12;
    constexpr int purchasesARound = 6;
    RandomStream random;

    // An unhurried round shows how long a round takes, and what a purchase costs.
    bool wasKilled = false;
    const std::vector<Report> first = playKilledAfter(0, purchasesARound, &wasKilled);
    ASSERT_FALSE(wasKilled);
    ASSERT_EQ(first.back().account.purchases, purchasesARound);
    const long roundMicroseconds = first.back().microseconds;
    const int price = first.back().account.spent / purchasesARound;
    ASSERT_GT(price, 0);

    Account committed = first.back().account;
    int killed = 0;
    for (int round = 0; killed < kills && round < 4 * kills; ++round) {
        const std::vector<Report> reports =
            playKilledAfter(random.range(1, static_cast<int>(roundMicroseconds)), purchasesARound, &wasKilled);
        killed += wasKilled;
        for (const Report& report : reports) {
            const Account& account = report.account;
            SCOPED_TRACE(testing::Message() << "round " << round << ", " << account.purchases << " purchases");
            ASSERT_TRUE(account.isWhole);
            ASSERT_EQ(account.coins, coinsAPack * account.purchases);
            ASSERT_EQ(account.spent, price * account.purchases);
            ASSERT_GE(account.purchases, committed.purchases);
            if (report.kind == Report::Kind::Committed) committed = account;
        }
    }
    EXPECT_EQ(killed, kills);

    game.options.saveFolder = folder.path;
    game.start();
    EXPECT_THAT(Platform::takeNotices(), IsEmpty());
    EXPECT_GE(Data::self->savePayNum, committed.purchases);
    EXPECT_EQ(Data::self->saveCoin, coinsAPack * Data::self->savePayNum);
}

TEST_F(SaveUnderFire, AFullDiskIsToldOfAndKeepsTheOldSaveUntilThereIsRoom) {
    game.options.saveFolder = folder.path;
    game.start();
    ASSERT_TRUE(buyCoins(game));
    const Account before = saved();
    {
        const FullDisk full;
        ASSERT_TRUE(buyCoins(game));
        game.frames();
        EXPECT_EQ(saved().purchases, before.purchases);
        game.quit();
    }
    EXPECT_THAT(Platform::takeNotices(), Contains(HasSubstr("存档写入失败")));
    game.start();
    EXPECT_EQ(Data::self->savePayNum, before.purchases);
    EXPECT_EQ(Data::self->saveCoin, before.coins);
    ASSERT_TRUE(buyCoins(game));
    EXPECT_EQ(saved().purchases, before.purchases + 1);
}

TEST_F(SaveUnderFire, AFolderThatCannotBeWrittenIsToldOfAndKeepsTheOldSave) {
    const fs::path save = folder.path / "save", saveFile = save / PrefsFile::name;
    game.options.saveFolder = save;
    game.start();
    ASSERT_TRUE(buyCoins(game));
    const Account before = saved();
    game.quit();
    const std::string bytes = Disk::read(saveFile).value();

    using enum fs::perms;
    fs::permissions(save, owner_read | owner_exec | group_read | group_exec | others_read | others_exec);
    const pid_t child = fork();
    if (child == 0) {
        // Root may write anywhere. Without that power it is one more owner of a closed folder, and still reads the
        // content wherever the checkout lies.
        if (geteuid() == 0 && !dropPowerOverPermissions()) std::_Exit(4);
        try {
            Session locked;
            locked.options.saveFolder = save;
            locked.start();
            const bool isLoaded = Data::self->savePayNum == before.purchases;
            const bool isBought = buyCoins(locked);
            locked.prefs();
            const std::vector<std::string> notices = Platform::takeNotices();
            const bool isTold = std::ranges::any_of(
                notices, [](const std::string& notice) { return notice.find("存档写入失败") != std::string::npos; });
            locked.quit();
            std::_Exit(!isLoaded ? 5 : !isBought ? 6 : !isTold ? 7 : 0);
        } catch (...) {
            std::_Exit(8);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    fs::permissions(save, fs::perms::owner_all);
    EXPECT_EQ(Disk::read(saveFile), bytes);

    game.start();
    EXPECT_EQ(saved().purchases, before.purchases);
}

TEST_F(SaveUnderFire, AFileCutShortIsToldOfAndKeptAsideUntouched) {
    game.options.saveFolder = folder.path;
    game.start();
    ASSERT_TRUE(buyCoins(game));
    game.quit();
    const std::string whole = Disk::read(file).value();
    const std::string cut = whole.substr(0, whole.size() / 2);
    Disk::write(file, cut);

    game.start();
    EXPECT_THAT(Platform::takeNotices(), Contains(HasSubstr("存档已损坏")));
    EXPECT_EQ(Data::self->savePayNum, 0);
    EXPECT_EQ(Disk::read(folder.path / "prefs.db.damaged-1"), cut);
    ASSERT_TRUE(buyCoins(game));
    EXPECT_EQ(saved().purchases, 1);
}

}  // namespace
}  // namespace ember
