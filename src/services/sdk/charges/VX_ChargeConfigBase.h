/*
 * Defines the product row, the group that holds such rows, and a component for each store that has
 * a single table. The rows come in as scene fields, while `onCreate` of each store's class fills
 * in the group's `desc`. Lookups on the component pass straight to its group.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "services/SceneInstance.h"

namespace ember {

// The values serve as positions in `chargeTypeNames`, so a new store has to be added at the same
// place in both.
enum class EnumChargeType { GooglePlay, MI, OPPO, HUAWEI, SAMSUNG, VIVO };

/// One product of one app store.
struct VX_ChargeItem {
    int chargeIndex = 0;  // the pay point
    double chargeAmount = 0;
    std::string chargeName, chargeDesc;
    bool isMonth = false;
    // Not a scene field: it starts as `GooglePlay`, the zero value, until
    // `OrvPayConfig::GetPayItem` sets it.
    EnumChargeType mType{};
    SCENE_FIELDS(chargeIndex, chargeAmount, chargeName, chargeDesc, isMonth)
};

struct VXChargeConfigGroup {
    std::string desc;
    /// A country's.
    std::string code;
    Table<VX_ChargeItem> items;
    // `desc` and `code` are left out because code assigns them at start.
    SCENE_FIELDS(items)

    std::optional<VX_ChargeItem> find(int chargeIndex) const;
    Table<int> chargeIds() const;
};

/// One app store's own table of products.
class VX_ChargeConfigBase : public Component {
public:
    VXChargeConfigGroup mGoup;
    SCENE_FIELDS(mGoup)

    std::optional<VX_ChargeItem> findByChargeIndex(int index) const { return mGoup.find(index); }
    Table<int> getAllChargeIds() const { return mGoup.chargeIds(); }
    Table<std::string> getAllCharges(bool isMonth) const;
    Table<std::string> getAllNormalCharges() const { return getAllCharges(false); }
    Table<std::string> getAllMonthCharges() const { return getAllCharges(true); }

protected:
    /// Names the group, and says that the table is in the scene.
    void announce(const char* desc);
};

class VX_MIChargeConfig : public VX_ChargeConfigBase, public SceneInstance<VX_MIChargeConfig> {
    void onCreate() override { mGoup.desc = "小米"; }
};

class VX_HUAWEIChargeConfig : public VX_ChargeConfigBase, public SceneInstance<VX_HUAWEIChargeConfig> {
    void onCreate() override { announce("华为"); }
};

class VX_SAMSUNGChargeConfig : public VX_ChargeConfigBase, public SceneInstance<VX_SAMSUNGChargeConfig> {
    void onCreate() override { announce("三星"); }
};

class VX_VIVOChargeConfig : public VX_ChargeConfigBase, public SceneInstance<VX_VIVOChargeConfig> {
    void onCreate() override { announce("VIVO"); }
};

}  // namespace ember
