#pragma once

#include "engine/scene/Ref.h"

namespace ember {

class Text;

/// A price in yuan that two channels set lower than the others; 0 where a channel keeps the usual one.
struct ChannelPrice {
    int onXiaoMi = 0;
    int onUUC = 0;

    /// Whether this build's channel has a price of its own.
    bool applies() const { return orUsual(0) != 0; }
    int orUsual(int usual) const;
    /// Leaves the scene's text where the channel has no price of its own.
    void writeTo(const Ref<Text>& text, const char* suffix = "") const;
};

/// Both hero bundles and the pet pack.
constexpr ChannelPrice packPrice{.onXiaoMi = 14, .onUUC = 20};

}  // namespace ember
