#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/base/Json.h"
#include "services/sdk/charges/VX_ChargeConfigBase.h"

namespace ember {

/// Oppo's products, in one group for each country. Its checks only write what they find to the console.
class VX_OppoChargeConfig : public Component, public SceneInstance<VX_OppoChargeConfig> {
public:
    VXChargeConfigGroup mGoupIN, mGoupID, mGoupTW, mGoupVN, mGoupTH, mGoupPH, mGoupMY;
    SCENE_FIELDS(mGoupIN, mGoupID, mGoupTW, mGoupVN, mGoupTH, mGoupPH, mGoupMY)

    /// A code that is not exactly one of the seven gets `mGoupTW`.
    static std::optional<VX_ChargeItem> findByChargeIndex(std::string_view code, int index);
    /// In either case.
    bool isValidCountry(std::string code);

    void onCreate() override;

    /// Checks each group's rows, and its ids against the group before it.
    void validCharges();
    /// Checks each group's ids against the master table's.
    void validToGP();
    void saveToLocal();
    void resetNames();
    SCENE_HANDLERS(validCharges, validToGP, saveToLocal, resetNames)

    // Both give the group's ids, or nothing when it has no rows.
    static std::optional<Table<int>> checkIsEmpty(const VXChargeConfigGroup& group);
    static std::optional<Table<int>> checkChargeIndex(const VXChargeConfigGroup& group,
                                                      const std::optional<Table<int>>& preIndexs);
    static void compareToOrvPayConfig(const Table<int>& masterIds, const VXChargeConfigGroup& group);
    static Json readDatas(const VXChargeConfigGroup& group);

private:
    std::array<VXChargeConfigGroup*, 7> groups();
    /// Null pointer when no group has that code.
    const VXChargeConfigGroup* groupOf(std::string_view code);
};

}  // namespace ember
