/*
 * Follows a payment that is still waiting and checks that the page in front says what is being
 * bought. A purchase is started, left unanswered while the tests walk from page to page, and then
 * answered. On most stops coveredByTheBand must also report nothing, so that the notice hides no
 * other control.
 */
#include "services/payment/PaymentWait.h"
#include "store/StoreTest.h"

namespace ember {
namespace {

using PaymentBandTest = StoreTest;

TEST_F(PaymentBandTest, TheWaitStandsInTheTopBarOfThePageInFrontClearOfEverythingAtEveryWidth) {
    // From the store back to hero selection, and on to the pages that sell the most beside their wallets.
    const std::vector<std::pair<const char*, const char*>> pages{
        {"ShopPanel.ShopPanel", nullptr},
        {"SelectRolePanel.SelectRolePanel", "Shop/Header/Back"},
        {"GiftPanel", "Offers/Vip"},
        {"SelectRolePanel.SelectRolePanel", "Vip/Header/Back"},
        {"PetPanel.PetPanel", "HeroSelect/Pet"},
        {"SelectRolePanel.SelectRolePanel", "PetScreen/Header/Back"},
        {"WingUpPanel.WingUpPanel", "Side/Next"},
    };
    for (const int width : {720, 960, 1260, 1920}) {
        SCOPED_TRACE(width);
        // The width is fixed before the game starts, so each one needs a start of its own.
        game.options.width = width;
        startWith();
        // Leaves the purchase of 10000 coins open; it is answered after the whole route.
        tapThrough({"StartGame", "Carousel/Hero0", "Wallets/Coins", "Currencies/0"});
        for (const auto& [page, tap] : pages) {
            if (tap) tapThrough({tap});
            ASSERT_TRUE(game.isShown(page)) << page;
            EXPECT_THAT(game.seenPaymentWords(), testing::HasSubstr(PaymentWait::buying("10000金币"))) << page;
            EXPECT_THAT(coveredByTheBand(), testing::IsEmpty()) << page;
        }
        answerPayment(true);
        EXPECT_FALSE(game.sees("正在购买"));
        EXPECT_TRUE(game.sees("选择翅膀")) << "the page's title comes back";
        game.quit();
        // Without this the next width would start from the save that this purchase changed.
        game.options.saveFolder.clear();
    }
}

TEST_F(PaymentBandTest, AWaitOfAScreenUnderAPageIsSaidOnThePage) {
    game.options.width = 720;
    startWith();
    enterRun();
    // This key asks for the ten shields straight from the run, with no page opened.
    game.key("L");
    EXPECT_THAT(game.seenPaymentWords(), testing::HasSubstr(PaymentWait::buying("10个护盾"))) << "on the HUD";
    tapThrough({"Hud/Shop"});
    ASSERT_TRUE(game.isShown("ShopPanel.ShopPanel"));
    EXPECT_THAT(game.seenPaymentWords(), testing::HasSubstr(PaymentWait::buying("10个护盾"))) << "over the HUD";
    EXPECT_THAT(coveredByTheBand(), testing::IsEmpty());
    tapThrough({"Shop/Header/Back"});
    EXPECT_THAT(game.seenPaymentWords(), testing::HasSubstr(PaymentWait::buying("10个护盾"))) << "on the HUD again";
    // Ends the shield request, so that the next words on screen belong to the coins.
    answerPayment(false);

    // A request of the store goes on over the running battle, under the HUD's top row.
    tapThrough({"Hud/Shop", "Currencies/0", "Shop/Header/Back"});
    // The store is closed and the run goes on; a waiting payment must not hold it paused.
    EXPECT_EQ(game.state().pauses, 0);
    EXPECT_THAT(game.seenPaymentWords(), testing::HasSubstr(PaymentWait::buying("10000金币"))) << "over the run";
    EXPECT_THAT(coveredByTheBand(), testing::IsEmpty());
    answerPayment(false);

    die();
    tapThrough({"Death/Sheet/Actions/Revive"});
    EXPECT_THAT(game.seenPaymentWords(), testing::HasSubstr(PaymentWait::buying("复活"))) << "on the death screen";
    // Brings the VIP page over the death screen while the revive is still unanswered.
    game.invoke("DeadPanel", "VipRelive");
    game.seconds(0.5);
    ASSERT_TRUE(game.isShown("GiftPanel"));
    EXPECT_THAT(game.seenPaymentWords(), testing::HasSubstr(PaymentWait::buying("复活"))) << "over the death screen";
    EXPECT_THAT(coveredByTheBand(), testing::IsEmpty());
}

}  // namespace
}  // namespace ember
