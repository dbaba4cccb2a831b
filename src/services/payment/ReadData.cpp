/*
 * Indexes the pay-point table by sdkId when the component is created, and picks a row's price by
 * channel. Lookups go to the index, which holds copies, so a later change to thingItem does not
 * reach them.
 */
#include "services/payment/ReadData.h"

#include "core/state/Data.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(ReadData)

float ThingItem::charged() const {
    switch (Data::self->channelType) {
        case ChannelType::XiaoMi: return PriceOnXiaoMi;
        case ChannelType::UUC: return PriceOnUUC;
        default: return Price;
    }
}

void ReadData::onCreate() {
    self = this;
    for (const ThingItem& item : thingItem) {
        // emplace keeps the row already there, so a repeated sdkId is reported and does not
        // replace the first.
        if (!DicData.emplace(item.sdkId, item).second) fail(concat("pay point ", item.sdkId, " is listed twice"));
    }
}

const ThingItem& ReadData::row(int payPoint) const {
    if (!DicData.contains(payPoint)) fail(concat("pay point ", payPoint, " is not in the table"));
    return DicData.at(payPoint);
}

}  // namespace ember
