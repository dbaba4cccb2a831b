/*
 * Reads the pay point's row and rewrites a price text only where the charged price differs from
 * the usual one.
 */
#include "store/purchase/ChannelPrice.h"

#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "engine/ui/Text.h"
#include "services/payment/ReadData.h"

namespace ember {

int ChannelPrice::yuan() const {
    return toInt(ReadData::self->row(payPoint).charged());
}

bool ChannelPrice::applies() const {
    const ThingItem& good = ReadData::self->row(payPoint);
    // Compares the table's own values, before `yuan` converts them.
    return good.charged() != good.Price;
}

void ChannelPrice::writeTo(const Ref<Text>& text, const char* suffix) const {
    if (applies()) text->text = concat(yuan(), suffix);
}

}  // namespace ember
