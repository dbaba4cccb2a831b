/*
 * Searches and lists the rows of a single store's group. The lists keep the rows' order and repeat
 * duplicates, and `VX_ChargeConfigBase` reaches all of it through `mGoup`.
 */
#include "services/sdk/charges/VX_ChargeConfigBase.h"

#include <algorithm>

#include "engine/base/Console.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(VX_MIChargeConfig)
REGISTER_COMPONENT(VX_HUAWEIChargeConfig)
REGISTER_COMPONENT(VX_SAMSUNGChargeConfig)
REGISTER_COMPONENT(VX_VIVOChargeConfig)

std::optional<VX_ChargeItem> VXChargeConfigGroup::find(int chargeIndex) const {
    const auto found = std::ranges::find(items, chargeIndex, &VX_ChargeItem::chargeIndex);
    // The first row with the id wins. The item is returned as a copy, so a caller such as
    // `GetPayItem` can stamp `mType` without altering the table.
    return found == items.end() ? std::nullopt : std::optional(*found);
}

Table<int> VXChargeConfigGroup::chargeIds() const {
    Table<int> ids;
    for (const VX_ChargeItem& item : items) ids.push_back(item.chargeIndex);
    return ids;
}

Table<std::string> VX_ChargeConfigBase::getAllCharges(bool isMonth) const {
    Table<std::string> products;
    for (const VX_ChargeItem& item : mGoup.items) {
        if (item.isMonth == isMonth) products.push_back(item.chargeName);
    }
    return products;
}

void VX_ChargeConfigBase::announce(const char* desc) {
    mGoup.desc = desc;
    Console::error(type().name);
}

}  // namespace ember
