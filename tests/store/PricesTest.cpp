/*
 * Compares the prices on screen with what a purchase really adds to saveAllPayRmbNum. Each test
 * opens a group of screens, pairs their labels with pay points, and buys each pay point once per
 * label to measure its cost. Because the expected number comes from a purchase, no price is
 * written into the tests. The suite runs once for each channel, which is set before the game
 * starts.
 */
#include "battle/results/DeadPanel.h"
#include "desktop/android/StandInSheet.h"
#include "engine/base/Strings.h"
#include "engine/ui/Text.h"
#include "menus/upgrades/HeroLevelButtons.h"
#include "services/payment/PayPoint.h"
#include "services/payment/Payment.h"
#include "services/payment/ReadData.h"
#include "store/StoreTest.h"
#include "store/bags/AwakeSkillBuyBag.h"
#include "store/bags/PetsBuyBag.h"
#include "store/bags/PlayerBuyBag.h"
#include "store/bags/SuperAwakeBuyBag.h"
#include "store/bags/TreasureBuyBag.h"
#include "store/bags/WingBuyBag.h"
#include "store/offers/GiftPanel.h"
#include "store/offers/PackPanels.h"
#include "store/shop/CoinDiamond.h"
#include "store/shop/Pack.h"
#include "store/shop/Player2ShopPanel.h"
#include "store/shop/Recommend.h"
#include "store/shop/ShopPanel.h"

namespace ember {
namespace {

/// On each channel, every price that a screen shows is what its purchase adds to the spend.
class PricesTest : public StoreTest, public testing::WithParamInterface<const char*> {
protected:
    /// A price on screen, and what it sells.
    struct Shown {
        Ref<Text> text;
        int payPoint;
        // Words that follow the number in the label, such as "元购买"; empty where the number stands
        // alone.
        const char* suffix = "";
    };

    // Options go in from the constructor, ahead of the start that each test makes itself.
    PricesTest() {
        game.options.set("Data.channelType", GetParam());
        game.options.set("UiMgr.isShowSecondMoney", true);
    }

    /// What a success for the pay point adds to the total spend.
    int counted(int payPoint) {
        // A real purchase, not a lookup: the spend rises with each call, so the difference is
        // returned. If it goes from 28 to 56, the price is 28. The callback is empty, so the
        // request itself hands out no goods.
        const int spent = data().saveAllPayRmbNum;
        Payment::self->SetBuy(payPoint, [] {});
        answerPayment(true);
        return data().saveAllPayRmbNum - spent;
    }
    void expectCounted(const std::vector<Shown>& prices) {
        for (const auto& [text, payPoint, suffix] : prices) {
            EXPECT_EQ(text->text, concat(counted(payPoint), suffix)) << "pay point " << payPoint;
        }
    }
    /// The confirmation that the action asks for names the price.
    void expectConfirmation(const std::function<void()>& action, int payPoint, const std::string& rest) {
        // The price is measured while the question stands open, and Escape then declines it, so
        // that the next action starts from a clear screen.
        action();
        game.seconds(0.5);
        EXPECT_TRUE(game.sees(concat("确认花费", counted(payPoint), rest))) << "pay point " << payPoint;
        game.key("Escape");
        game.seconds(0.5);
    }
    void open(Component& panel) {
        // Labels get half a second after the panel is shown before they are read.
        panel.object().show();
        game.seconds(0.5);
    }
};

TEST_P(PricesTest, TheHeroScreensShowWhatIsCounted) {
    startWith();
    tapThrough({"StartGame"});
    ASSERT_TRUE(game.isShown("SelectRolePanel.SelectRolePanel"));
    // The cast is to a reference, so a component of another type under this name throws instead of
    // giving a null.
    auto& advance = dynamic_cast<HeroLevelButtons&>(*game.find("SelectRolePanel.AdvanceBtn"));
    // One label serves both hero bundles. It is read again after each step of the carousel, so it
    // has to be refreshed with the hero.
    const Ref<Text> bundlePrice = advance.object().findChild("LowerPrice/Amount")->get<Text>();
    expectCounted({{advance.oneKeyAdvanceRMBTextUp, PayPoint::maxLevel}});
    expectConfirmation([&] { game.invoke("SelectRolePanel.AdvanceBtn", "OneKeyAdvance"); }, PayPoint::maxLevel,
                       "元直接满级?");
    tapThrough({"Carousel/Hero1"});
    expectCounted({{bundlePrice, PayPoint::hero1Bundle}});
    tapThrough({"Carousel/Hero2"});
    expectCounted({{bundlePrice, PayPoint::hero2Bundle}});

    Player2ShopPanel& heroShop = *ui().player2ShopPanel;
    open(heroShop);
    // The same bundle price stands in two labels, one as a bare number and one inside the words of
    // a button.
    expectCounted({{heroShop.playerPackRMBText, PayPoint::hero2Bundle},
                   {heroShop.playerPackRMBText1, PayPoint::hero2Bundle, "元购买"},
                   {heroShop.playerRMBText, PayPoint::hero2},
                   {heroShop.player2PriceOnlyText, PayPoint::hero2},
                   {heroShop.wingPriceOnlyText, PayPoint::wing3},
                   {heroShop.pet4PriceOnlyText, PayPoint::pet3}});
}

TEST_P(PricesTest, TheStoreAndTheOffersShowWhatIsCounted) {
    startWith();
    const ShopPanel& shop = *ui().shopPanel;
    // The shop goes first, since its two pages are shown inside it.
    shop.object().show();
    open(*shop.coinDiamond);
    open(*shop.pack);
    expectCounted({{shop.coinDiamond->coinRMBText, PayPoint::smallCoinPack},
                   {shop.coinDiamond->diamondRMBText, PayPoint::smallDiamondPack},
                   {shop.pack->playerPackRMBText, PayPoint::hero1Bundle}});
    // Walks the top-ups by number, which needs the pay points from smallCoinPack to
    // largeDiamondPack to stay consecutive. The price is entry 1 of each row.
    for (int payPoint = PayPoint::smallCoinPack; payPoint <= PayPoint::largeDiamondPack; ++payPoint) {
        EXPECT_EQ(shop.coinDiamond->GetPriceOfGoods(payPoint)[1], counted(payPoint)) << "the top-up of " << payPoint;
    }
    expectConfirmation([&] { shop.pack->SetBuyPackItem(); }, PayPoint::hero1Bundle, "元打包购买所有物品？");
    expectConfirmation([&] { shop.recommend->SetBuyRecommendGoodsItem(Recommend::bundle); }, PayPoint::hero1Bundle,
                       "元购买");
    shop.object().hide();

    GiftPanel& vip = *ui().giftPanel;
    open(vip);
    // Each VIP level names its price twice, and both labels have to agree with the same pay point.
    expectCounted({{vip.vip1RMBText, PayPoint::vip2},
                   {vip.vip1ShowText, PayPoint::vip2},
                   {vip.vip2RMBText, PayPoint::vip3},
                   {vip.vip2ShowText, PayPoint::vip3}});
    vip.hide();

    const std::vector<std::tuple<Ref<Panel>, Ref<Text>, int>> packs{
        {ui().petPackPanel, ui().petPackPanel->petPackRMBText, PayPoint::allPets},
        {ui().player1PackPanel, ui().player1PackPanel->rmbText, PayPoint::hero1Bundle},
        {ui().player2PackPanel, ui().player2PackPanel->rmbText, PayPoint::hero2Bundle},
    };
    // Each pack is hidden before the next opens, so that they do not pile up.
    for (const auto& [pack, price, payPoint] : packs) {
        open(*pack);
        expectCounted({{price, payPoint}});
        pack->hide();
    }
}

TEST_P(PricesTest, TheDeathScreenShowsWhatARevivesCounts) {
    startWith();
    enterRun();
    die();
    ASSERT_TRUE(game.isShown("DeadPanel"));
    expectCounted({{game.find<DeadPanel>()->reliveRMBText, PayPoint::revive}});
}

TEST_P(PricesTest, TheOfferBagsShowWhatIsCounted) {
    // Set before the start, as are the channel options.
    game.options.android.set("specialUser", true);
    startWith();
    const auto expectBag = [&](Panel& bag, const std::function<void()>& open, const Ref<Text>& price, int payPoint) {
        open();
        game.seconds(0.5);
        // A bag that did not open could still hold a fitting old price, so it must be active
        // before its label counts. The assertion leaves this lambda, not the whole test.
        ASSERT_TRUE(bag.object().isActive()) << "pay point " << payPoint;
        expectCounted({{price, payPoint}});
        bag.hide();
    };
    PlayerBuyBag& heroBag = *ui().playerBuyBag;
    // The hero and its pay point are passed separately, so the pairs here have to match.
    for (const auto& [hero, payPoint] : {std::pair{1, PayPoint::hero1}, {2, PayPoint::hero2}}) {
        expectBag(heroBag, [&, hero, payPoint] { heroBag.open(hero, payPoint); }, heroBag.priceText, payPoint);
    }
    WingBuyBag& wingBag = *ui().wingBuyBag;
    // The index is the wing and the value its pay point; wing 0 is sold under vip1, outside the
    // wing series.
    const int wingPayPoints[] = {PayPoint::vip1, PayPoint::wing1, PayPoint::wing2, PayPoint::wing3, PayPoint::wing4};
    for (int wingI = 0; wingI < std::ssize(wingPayPoints); ++wingI) {
        // The bag is opened for hero 0 and offers the wing that this hero wears.
        data().savePlayers[0].normalWingI = wingI;
        expectBag(wingBag, [&] { wingBag.open(0); }, wingBag.priceText, wingPayPoints[wingI]);
    }
    PetsBuyBag& petBag = *ui().petsBuyBag;
    for (int petI = 0; petI < 5; ++petI) {
        ui().petSelect = petI;
        // Pets are numbered like their pay points: pet 3 is pet0 + 3.
        expectBag(petBag, [&] { petBag.show(); }, petBag.priceText, PayPoint::pet0 + petI);
    }
    TreasureBuyBag& treasure = *ui().treasureBuyBag;
    // The bag takes a position, not a pay point, so smallCoinPack is subtracted: the first top-up
    // is 0.
    for (int payPoint = PayPoint::smallCoinPack; payPoint <= PayPoint::largeDiamondPack; ++payPoint) {
        expectBag(
            treasure, [&] { treasure.showTreasureBag(payPoint - PayPoint::smallCoinPack); }, treasure.priceText,
            payPoint);
    }
    // The tuple names Panel& so that two bags of different types fit one list and are used in
    // place, not copied.
    for (const auto& [bag, price, payPoint] :
         {std::tuple<Panel&, Ref<Text>, int>{*ui().superAwakeBuyBag, ui().superAwakeBuyBag->priceText,
                                             PayPoint::maxLevel},
          {*ui().awakeSkillBuyBag, ui().awakeSkillBuyBag->priceText, PayPoint::awakeningSkill}}) {
        expectBag(bag, [&] { bag.show(); }, price, payPoint);
    }
}

TEST_P(PricesTest, TheStoresSheetAsksWhatIsCounted) {
    startWith();
    // With Ask the payment waits on a sheet, which the test reads and agrees to itself instead of
    // calling answerPayment.
    game.android().settings.payment = StandInSettings::Outcome::Ask;
    // Goes through the whole table of goods, so a newly added pay point is covered without a
    // change here.
    for (const auto& [payPoint, good] : ReadData::self->DicData) {
        const int spent = data().saveAllPayRmbNum;
        Payment::self->SetBuy(payPoint, [] {});
        // Two frames let the sheet appear after the request, and two more let the agreement reach
        // the spend.
        game.frames(2);
        const Ref<StandInSheet> sheet = game.find<StandInSheet>();
        ASSERT_TRUE(sheet) << "pay point " << payPoint;
        std::string asked;
        // The sheet's labels are told apart by object name. If none is called Price, the text
        // stays empty and the check of its beginning fails.
        for (const Ref<Text>& label : sheet->object().getAllInChildren<Text>()) {
            if (label->object().name == "Price") asked = label->text;
        }
        sheet->agree();
        // The sheet must not be touched after this: agreeing ends its work, and the next round
        // looks for a new one.
        game.frames(2);
        ASSERT_TRUE(asked.starts_with("¥ ")) << asked;
        // The spend counts whole yuan: the starter bag's 0.1 counts nothing.
        EXPECT_EQ(static_cast<int>(std::stod(asked.substr(std::string_view("¥ ").size()))),
                  data().saveAllPayRmbNum - spent)
            << "pay point " << payPoint << ", " << good.name;
    }
}

// The channel becomes part of each test's name, so a new value may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(EveryChannel, PricesTest, testing::Values("General", "XiaoMi", "UUC"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace ember
