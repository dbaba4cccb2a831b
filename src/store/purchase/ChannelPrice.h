#pragma once

#include "engine/scene/Ref.h"

namespace ember {

class Text;

/// What a good sold for money costs on this build's channel, as the pay-point table has it, so that a screen shows
/// what the store charges and the spend counts. Two channels set some prices lower than the others.
struct ChannelPrice {
    int payPoint = 0;

    /// In whole yuan, as the spend counts it.
    int yuan() const;
    /// Whether this build's channel charges other than the usual price.
    bool applies() const;
    /// Where the scene keeps a price of its own for the usual one.
    int orUsual(int usual) const { return applies() ? yuan() : usual; }
    /// Leaves the scene's text where the channel charges the usual price.
    void writeTo(const Ref<Text>& text, const char* suffix = "") const;
};

}  // namespace ember
