#pragma once

#include <map>
#include <optional>
#include <string>

#include "services/sdk/charges/VX_ChargeConfigBase.h"

namespace ember {

/// One pay point's product and price in the publisher's own store, in Xiaomi's and on iOS.
struct PayItem {
    int chargeId = 0;
    bool isMonthly = false;
    std::string displayName;
    std::string vxName;
    double vxPrice = 0;
    std::string miName;
    double miPrice = 0;
    std::string iosName;
    double iosPrice = 0;
    SCENE_FIELDS(chargeId, isMonthly, displayName, vxName, vxPrice, miName, miPrice, iosName, iosPrice)

    bool operator==(const PayItem&) const = default;
};

/// The master table of products, and the way to the table of the store that this build is for. The game's own
/// purchases go by pay point and do not consult it.
class OrvPayConfig : public Component, public SceneInstance<OrvPayConfig> {
public:
    /// Names the table's file.
    std::string tag;
    Table<PayItem> VXPayItems;
    EnumChargeType mChargeType = EnumChargeType::GooglePlay;
    SCENE_FIELDS(tag, VXPayItems, mChargeType)

    static Ref<OrvPayConfig> getInstance() { return Instance(); }
    // Of this build's store.
    static Table<int> getAllChargeIds();
    static Table<std::string> getAllCharges(bool isMonth);

    void onCreate() override;

    /// Indexes the rows that name a product.
    void doInit();
    void AddDynamicCharge(const std::optional<PayItem>& payItem);
    std::optional<VX_ChargeItem> GetPayItem(int chargeIndex) const;
    /// -1 for an unknown product.
    int GetChargeIndexByProductId(std::string_view productId) const;
    bool HasChargeConfig(int chargeIndex) const;
    Table<int> chargeIds() const;
    Table<std::string> getAllNormalCharges() const { return products(false); }
    Table<std::string> getAllMonthCharges() const { return products(true); }

    void writeToLocal();
    /// A file with a bad row changes nothing.
    void loadFromConfig();
    SCENE_HANDLERS(writeToLocal, loadFromConfig)

private:
    Table<std::string> products(bool isMonthly) const;
    std::optional<VX_ChargeItem> findInStore(int chargeIndex) const;
    /// Logs the name, or why there is none.
    std::optional<std::string> announceFile() const;

    std::map<int, PayItem> payIndexMaps;
};

}  // namespace ember
