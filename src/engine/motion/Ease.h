#pragma once

namespace ember {

/// How a motion spends its time: `In` starts slowly, `Out` ends slowly. `Hold` stays put and jumps at the end.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    Hold,
};

/// The share of the way covered after the share `t` of the time; exactly 0 and 1 at the ends.
double eased(Ease ease, double t);

}  // namespace ember
