#include "engine/motion/Ease.h"

#include <cmath>
#include <numbers>

namespace ember {
namespace {

/// The slow start of each family, in the order of `Ease`; its other two forms are made from it.
constexpr double (*slowStarts[])(double) = {
    [](double t) { return 1 - std::cos(t * std::numbers::pi / 2); },
    [](double t) { return t * t; },
    [](double t) { return t * t * t; },
    [](double t) { return t * t * t * t; },
    [](double t) {
        constexpr double pullBack = 1.70158;  // a tenth of the way
        return t * t * ((pullBack + 1) * t - pullBack);
    },
};

enum Form { In, Out, InOut, FormCount };

}  // namespace

double eased(Ease ease, double t) {
    if (t >= 1) return 1;
    if (t <= 0 || ease == Ease::Hold) return 0;
    if (ease == Ease::Linear) return t;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto slowStart = slowStarts[index / FormCount];
    switch (index % FormCount) {
        case In: return slowStart(t);
        case Out: return 1 - slowStart(1 - t);
        default: return t < 0.5 ? slowStart(2 * t) / 2 : 1 - slowStart(2 - 2 * t) / 2;
    }
}

}  // namespace ember
