#pragma once

#include <cstdint>

#include "engine/ui/Widget.h"

// Components that only change how their part of the tree appears.
namespace ember {

/// Nothing below it is drawn or touched outside its rectangle.
class Mask final : public Widget {
public:
    void restyle(Appearance& appearance) const override;
};

/// Tints, fades or greys its whole tree.
class Tint final : public Widget {
public:
    Color color;
    bool isGrey = false;
    SCENE_FIELDS(color, isGrey)

    void restyle(Appearance& appearance) const override;
};

/// Its tree springs to full size whenever it is shown. Touches find it at full size from the start.
class PopIn final : public Widget {
public:
    void onEnable() override;
    void restyle(Appearance& appearance) const override;

private:
    std::int64_t shownAt_ = 0;
};

/// Swells its tree to `scale` and back, over and over, each way in `seconds` of unscaled time.
class Pulse final : public Widget {
public:
    float scale = 1.1F;
    float seconds = 0.5F;
    SCENE_FIELDS(scale, seconds)

    void restyle(Appearance& appearance) const override;
};

/// A part of a dialog, on its dimmer and its sheet, which are children of one object. While a dialog that opened later
/// is shown, the parts of this one are not drawn, so that a smaller dialog over a larger one is all that is seen; they
/// still stop touches, as the later one's dimmer does.
class Dialog final : public Widget {
public:
    void onEnable() override;
    void onDisable() override;
    void restyle(Appearance& appearance) const override;

private:
    std::int64_t opening_ = 0;
};

/// Turns its object clockwise, once in `seconds` of unscaled time.
class Spin final : public Component {
public:
    float seconds = 1;
    SCENE_FIELDS(seconds)

    void onFrame() override;
};

}  // namespace ember
