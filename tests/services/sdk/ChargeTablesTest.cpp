/*
 * Checks the tables that turn a pay point into a price and a name for each store. One shared table
 * object answers for whichever channel its mChargeType names, so the tests switch that field and
 * ask again. Saving and loading go through files, and the table checker reports both through its
 * return value and through the log.
 */
#include "engine/platform/Files.h"
#include "services/ServicesTest.h"
#include "services/payment/PayPoint.h"
#include "services/sdk/charges/OrvPayConfig.h"
#include "services/sdk/charges/VX_OppoChargeConfig.h"

namespace ember {
namespace {

class ChargeTablesTest : public ServicesTest {
protected:
    void SetUp() override {
        // The platform is chosen before start(), and the log is emptied after it, so that a later
        // look at the log finds the checks' own words alone.
        game.options.platform = PlatformKind::Editor;
        start();
        game.takeLog();
    }
};

TEST_F(ChargeTablesTest, EachStoreAnswersFromItsOwnTable) {
    using enum EnumChargeType;
    OrvPayConfig& master = *OrvPayConfig::getInstance();
    const std::tuple<EnumChargeType, double, bool> stores[] = {
        {GooglePlay, 28, true}, {MI, 14, true}, {HUAWEI, 28, true}, {VIVO, 28, false}, {OPPO, 12600, false}};
    for (const auto& [store, price, isListed] : stores) {
        master.mChargeType = store;
        EXPECT_EQ(master.GetPayItem(PayPoint::hero1Bundle).value().chargeAmount, price);
        EXPECT_FALSE(master.GetPayItem(999));
        EXPECT_EQ(OrvPayConfig::getAllChargeIds().contains(PayPoint::revive), isListed);
        EXPECT_EQ(OrvPayConfig::getAllCharges(false).contains("emberwing_33"), isListed);
    }
    master.mChargeType = MI;
    master.AddDynamicCharge(PayItem{.chargeId = 999, .miName = "extra"});
    EXPECT_EQ(master.GetPayItem(999).value().chargeName, "extra") << "Xiaomi falls back on the master table";

    EXPECT_TRUE(VX_OppoChargeConfig::Instance()->isValidCountry("in"));
    EXPECT_EQ(VX_OppoChargeConfig::findByChargeIndex("IN", PayPoint::revive)->chargeAmount, 1200);
    // Case matters to this lookup: "IN" finds 1200 while "in" gets 500, although isValidCountry
    // accepts the lower case.
    EXPECT_EQ(VX_OppoChargeConfig::findByChargeIndex("in", PayPoint::revive)->chargeAmount, 500);
}

TEST_F(ChargeTablesTest, WhatIsWrittenIsLoadedAgain) {
    OrvPayConfig& master = *OrvPayConfig::getInstance();
    master.mChargeType = EnumChargeType::SAMSUNG;
    master.VXPayItems[1].isMonthly = true;
    game.invoke("OrvPayConfig", "writeToLocal");
    // Emptying the table in memory makes the equality below prove that the rows came back from the
    // file.
    const Table<PayItem> rows = std::exchange(master.VXPayItems, {});
    master.mChargeType = EnumChargeType::MI;
    game.invoke("OrvPayConfig", "loadFromConfig");
    EXPECT_EQ(master.VXPayItems, rows);
    EXPECT_EQ(master.mChargeType, EnumChargeType::SAMSUNG);

    // A file whose row holds nothing but an id must leave the loaded rows as they are.
    Files::write("orvpayconfig_emberwing.json", R"({"payType": "MI", "items": [{"chargeId": 1}]})");
    game.invoke("OrvPayConfig", "loadFromConfig");
    EXPECT_EQ(master.VXPayItems, rows);

    game.invoke("VX_OppoChargeConfig", "saveToLocal");
    EXPECT_EQ(Json::parse(Files::read("oppo_charge.json").value())->items().at(1)["desc"], "印度尼西亚");
}

TEST_F(ChargeTablesTest, TheChecksPassOurTablesAndNameWhatIsWrongInOthers) {
    for (const char* check : {"validCharges", "validToGP"}) game.invoke("VX_OppoChargeConfig", check);
    EXPECT_THAT(game.takeLog(), IsEmpty());

    const VXChargeConfigGroup group{.desc = "某地", .items = {{5, 150, "n", "d"}, {5, 0, "n", "d"}, {7, 100, "", "d"}}};
    // Row by row: 150 is no multiple of 100; the second row repeats 5 and costs 0; the third has
    // no name. Of the wanted 5 and 6, 6 is missing and 7 is surplus. The result lists the ids as
    // found, so 5 appears twice.
    EXPECT_EQ(VX_OppoChargeConfig::checkChargeIndex(group, Table<int>{5, 6}), (Table<int>{5, 5, 7}));
    using testing::EndsWith;
    EXPECT_THAT(game.takeLog(),
                ElementsAre(EndsWith("某地 第 1 个计费配置的计费价格不正确, 必须是100的正数倍"),
                            EndsWith("第 2 个计费配置的计费点ID和之前的存在重复"),
                            EndsWith("第 2 个计费配置的计费价格不正确"), HasSubstr("第 3 个计费配置的计费点名称为空"),
                            EndsWith("缺少计费点ID> 6 的配置"), EndsWith("多出计费点ID> 7 的配置")));
}

}  // namespace
}  // namespace ember
