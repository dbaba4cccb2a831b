#include "store/purchase/ChannelPrice.h"

#include "core/state/Data.h"
#include "engine/base/Strings.h"
#include "engine/ui/Text.h"

namespace ember {

int ChannelPrice::orUsual(int usual) const {
    const ChannelType channel = Data::self->channelType;
    const int own = channel == ChannelType::XiaoMi ? onXiaoMi : channel == ChannelType::UUC ? onUUC : 0;
    return own != 0 ? own : usual;
}

void ChannelPrice::writeTo(const Ref<Text>& text, const char* suffix) const {
    if (applies()) text->text = concat(orUsual(0), suffix);
}

}  // namespace ember
