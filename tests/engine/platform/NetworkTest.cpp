/*
 * Runs transfers against a loopback server, stepping the engine until each one is done and then
 * reading its error, text or progress. The bundle tests follow one path: a download is checked,
 * mounted as levels and kept in the save folder. A restart drops the mounted levels but not the
 * kept copy. Taking the server's recorded requests also clears them, which is how the tests tell a
 * fetch from a use of the cache.
 */
#include <gmock/gmock.h>

#include "LoopbackServer.h"
#include "TemporaryFolder.h"
#include "engine/Engine.h"
#include "engine/base/Console.h"
#include "engine/platform/Bundle.h"
#include "engine/platform/Network.h"
#include "engine/scene/Levels.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class NetworkTest : public testing::Test {
protected:
    NetworkTest() { restart(); }
    // Begins a new game on the same save folder, so anything still known afterwards came from
    // disk.
    void restart() {
        engine.reset();
        engine.emplace(EngineOptions{.contentFolder = EMBERWING_CONTENT, .saveFolder = folder.path / "save"});
    }
    // A transfer must still be open when its call returns, even for an address that is refused,
    // because results arrive while the engine steps.
    Transfer await(const TransferHandle& transfer) {
        EXPECT_FALSE(transfer->isDone);
        EXPECT_TRUE(stepUntil([&] { engine->step(); }, [&] { return transfer->isDone; }));
        return *transfer;
    }
    Transfer download(int version, BundleCheck check = {}) {
        return await(Network::downloadBundle(server.url("/bundle"), version, std::move(check)));
    }

    // The order of these members matters: they are destroyed in reverse, so the engine goes before
    // the server and the folder it uses.
    const std::string bundle = Bundle::pack({{"Faraway", R"([{"name": "Ground"}])"}});
    TemporaryFolder folder;
    LoopbackServer server;
    std::optional<Engine> engine;
};

TEST_F(NetworkTest, PostsAFormInOrderAndReportsErrors) {
    server.answerWith({"thanks"});
    const Transfer post = await(Network::postForm(server.url("/log"), {{"z", "a b&c=d"}, {"a", "翼"}}));
    EXPECT_EQ(post.error, "");
    EXPECT_EQ(post.text, "thanks");
    EXPECT_THAT(server.takeRequests(), ElementsAre("/log z=a%20b%26c%3Dd&a=%E7%BF%BC"));

    server.answerWith({.status = 500});
    // The first address gets the server's 500, the empty one names no host, and the last has a
    // scheme that is not for the network. All three must fail through the transfer, not by
    // throwing.
    for (const std::string& url : {server.url("/log"), std::string(), std::string("file:///etc/passwd")}) {
        EXPECT_NE(await(Network::postForm(url, {})).error, "") << url;
    }
}

TEST_F(NetworkTest, APingIsAnsweredOnlyByAHostThatCanBeReached) {
    EXPECT_GE(await(Network::ping(server.host())).milliseconds, 0);
    Network::setReachability(Reachability::None);
    EXPECT_EQ(await(Network::ping(server.host())).milliseconds, -1);
}

TEST_F(NetworkTest, ABundleIsMountedAndFetchedOncePerVersion) {
    server.answerWith({bundle});
    EXPECT_EQ(download(1).error, "");
    EXPECT_TRUE(Levels::exists("Faraway"));
    EXPECT_THAT(server.takeRequests(), ElementsAre("/bundle"));

    restart();
    EXPECT_FALSE(Levels::exists("Faraway"));
    // Progress reads 1 although nothing is sent: the kept copy counts as a finished download.
    EXPECT_EQ(download(1).progress, 1);
    EXPECT_TRUE(Levels::exists("Faraway"));
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    download(2);
    EXPECT_THAT(server.takeRequests(), ElementsAre("/bundle"));
}

TEST_F(NetworkTest, AKeptBundleIsCheckedAgainOnceAGameOpensItAndSetAsideIfItFails) {
    server.answerWith({bundle});
    std::vector<std::string> checked;
    const auto noting = [&](const std::string& name, const Json& level) {
        checked.push_back(name + " " + level.dump());
        Levels::check(name, level);
    };
    ASSERT_EQ(download(1, noting).error, "");
    // The same version within one game succeeds without calling the check again, so the list below
    // holds one entry, not two.
    EXPECT_EQ(download(1, noting).error, "");
    EXPECT_THAT(checked, ElementsAre(R"(Faraway [{"name":"Ground"}])")) << "once in a game";
    server.takeRequests();

    // Another game checks it again, with no network, as the cache has it.
    restart();
    Network::setReachability(Reachability::None);
    EXPECT_EQ(download(1, noting).error, "");
    EXPECT_EQ(checked.size(), 2);
    EXPECT_TRUE(Levels::exists("Faraway"));

    restart();
    Network::setReachability(Reachability::None);
    const auto refusing = [](const std::string& name, const Json&) { fail(name + " is no longer wanted"); };
    EXPECT_THAT(download(1, refusing).error, HasSubstr("set aside: bad bundle: Faraway is no longer wanted"));
    EXPECT_FALSE(Levels::exists("Faraway"));

    // The refused copy is gone from the cache, so even the same version goes back to the server.
    restart();
    EXPECT_EQ(download(1).error, "");
    EXPECT_THAT(server.takeRequests(), ElementsAre("/bundle")) << "fetched anew";
}

// Joins the copies with commas: a count of 3 gives "x,x,x". A count below 1 still gives one item.
std::string repeated(const std::string& item, int count) {
    std::string items = item;
    for (int i = 1; i < count; ++i) items += "," + item;
    return items;
}

/// A level of that many objects, each the only child of the one before.
std::string nestedLevel(int depth) {
    std::string level = R"({"name": "Deepest"})";
    for (int i = 1; i < depth; ++i) level = R"({"children": [)" + level + "]}";
    return "[" + level + "]";
}

TEST_F(NetworkTest, ABadBundleLeavesNothingBehind) {
    std::string flipped = bundle;
    // Flipping one bit keeps the length, so only a look at the content can reveal the damage.
    flipped[flipped.size() / 2] ^= 1;
    // Whole and well formed, but with a level that would not open: the bundle is refused as a whole.
    const std::string good = R"([{"name": "Ground"}])";
    // The counts sit just past a round number: 10,001 flat objects, one parent with 10,000
    // children, which is again 10,001, and a single object with 20,001 components.
    const std::string wouldNotOpen[] = {
        "[3]",
        R"([{"name": "Odd", "components": [{"class": "NoSuchComponent"}]}])",
        R"([{"name": "Odd", "layer": "NoSuchLayer"}])",
        nestedLevel(94),
        // More than can be built within a step, however it is shaped.
        "[" + repeated(R"({"name": "Flat"})", 10'001) + "]",
        R"([{"name": "Wide", "children": [)" + repeated(R"({"name": "Leaf"})", 10'000) + "]}]",
        R"([{"name": "Busy", "components": [)" + repeated(R"({"class": "BoxCollider"})", 20'001) + "]}]",
    };
    // These range from transport failures to bundles that unpack but hold no levels, a level that
    // is not a list, a name that climbs out of its folder, or a level of over a mebibyte.
    const LoopbackServer::Answer answers[] = {
        {.status = 404},
        {.body = bundle, .isCutOff = true},
        {bundle.substr(0, bundle.size() - 1)},
        {flipped},
        {""},
        {Bundle::pack({})},
        {Bundle::pack({{"Faraway", "[]"}, {"Other", "3"}})},
        {Bundle::pack({{"Faraway", "[]"}, {"../../../../escaped", "[]"}})},
        {Bundle::pack({{"Faraway", R"([{"name": ")" + std::string(1 << 20, 'x') + R"("}])"}})},
    };
    for (const auto& answer : answers) {
        server.answerWith(answer);
        EXPECT_NE(download(1).error, "");
        EXPECT_FALSE(Levels::exists("Faraway"));
    }
    for (const std::string& level : wouldNotOpen) {
        // Faraway is sound here, so its absence afterwards shows that one bad level keeps its
        // neighbours from being mounted too.
        server.answerWith({Bundle::pack({{"Faraway", good}, {"Other", level}})});
        EXPECT_THAT(download(1).error, HasSubstr("levels/Other.json")) << level;
        EXPECT_FALSE(Levels::exists("Faraway"));
    }
    // The cache itself stays, empty.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path)) {
        EXPECT_THAT(entry.path().lexically_relative(folder.path).string(), testing::AnyOf("save", "save/bundles"));
    }
}

}  // namespace
}  // namespace ember
