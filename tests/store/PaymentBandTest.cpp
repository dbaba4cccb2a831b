#include <algorithm>
#include <iterator>

#include "engine/base/Strings.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "services/payment/Payment.h"
#include "services/payment/PaymentWait.h"
#include "services/payment/PaymentWaitView.h"
#include "store/StoreTest.h"

namespace ember {
namespace {

class PaymentBandTest : public StoreTest {
protected:
    /// What the player reads or taps that the band of the purchase in flight covers: texts, pictures and controls of
    /// the page in front and of every screen that is up over it, each with where it stands. What the band holds, and
    /// the bars it lies on, do not count.
    static std::vector<std::string> coveredByTheBand() {
        const Ref<PaymentWaitView> band = Payment::self->shownView();
        if (!band) return {"no band says it"};
        const Box covering = Rect::of(band->object()).worldBox();
        const Object* root = &band->object();
        while (root->parent()) root = root->parent().get();
        const std::vector<Object*>& screens = root->children();
        // A page hides what is drawn before it.
        auto front = std::ranges::find_if(screens.rbegin(), screens.rend(), [](const Object* screen) {
            const Ref<Object> backdrop = screen->findChild("Backdrop");
            return screen->isShown() && backdrop && backdrop->isShown();
        });
        std::vector<std::string> covered;
        for (auto screen = front == screens.rend() ? screens.begin() : std::prev(front.base()); screen != screens.end();
             ++screen) {
            if (!(*screen)->isShown()) continue;
            for (const auto& rect : (*screen)->getAllInChildren<Rect>()) {
                const Object& object = rect->object();
                if (object.isUnder(band->object()) || band->object().isUnder(object)) continue;
                const auto text = object.get<Text>();
                const auto image = object.get<Image>();
                const bool isRead = (text && !text->plainText().empty()) || (image && image->keepsAspect);
                const Box box = rect->worldBox();
                if ((isRead || object.get<Control>()) && !box.within(covering).isEmpty()) {
                    covered.push_back(
                        concat(object.path(), " ", box.min.x, " ", box.min.y, " to ", box.max.x, " ", box.max.y));
                }
            }
        }
        return covered;
    }
};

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
        game.options.width = width;
        startWith();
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
        game.options.saveFolder.clear();
    }
}

TEST_F(PaymentBandTest, AWaitOfAScreenUnderAPageIsSaidOnThePage) {
    startWith();
    enterRun();
    game.key("L");
    EXPECT_THAT(game.seenPaymentWords(), testing::HasSubstr(PaymentWait::buying("10个护盾"))) << "on the HUD";
    tapThrough({"Hud/Shop"});
    ASSERT_TRUE(game.isShown("ShopPanel.ShopPanel"));
    EXPECT_THAT(game.seenPaymentWords(), testing::HasSubstr(PaymentWait::buying("10个护盾"))) << "over the HUD";
    EXPECT_THAT(coveredByTheBand(), testing::IsEmpty());
    tapThrough({"Shop/Header/Back"});
    EXPECT_THAT(game.seenPaymentWords(), testing::HasSubstr(PaymentWait::buying("10个护盾"))) << "on the HUD again";
    answerPayment(false);

    die();
    tapThrough({"Death/Sheet/Actions/Revive"});
    EXPECT_THAT(game.seenPaymentWords(), testing::HasSubstr(PaymentWait::buying("复活"))) << "on the death screen";
    game.invoke("DeadPanel", "VipRelive");
    game.seconds(0.5);
    ASSERT_TRUE(game.isShown("GiftPanel"));
    EXPECT_THAT(game.seenPaymentWords(), testing::HasSubstr(PaymentWait::buying("复活"))) << "over the death screen";
    EXPECT_THAT(coveredByTheBand(), testing::IsEmpty());
}

}  // namespace
}  // namespace ember
