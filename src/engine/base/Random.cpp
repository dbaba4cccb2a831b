#include "engine/base/Random.h"

#include "engine/base/PerGame.h"

namespace ember {
namespace {

struct GameStream : RandomStream {};

}  // namespace

// SplitMix64. The standard distributions are not used because they differ between libraries.
std::uint64_t RandomStream::next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomStream::range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(next() % span));
}

double RandomStream::between(double min, double max) {
    return min + (max - min) * static_cast<double>(next() >> 11) * 0x1p-53;
}

void Random::seed(std::uint64_t seed) {
    // Mixed once, so that neighbouring seeds do not give the same stream shifted by one.
    perGame<GameStream>() = {RandomStream(RandomStream(seed).next())};
}

int Random::range(int min, int max) {
    return perGame<GameStream>().range(min, max);
}

double Random::between(double min, double max) {
    return perGame<GameStream>().between(min, max);
}

double Random::value() {
    return between(0, 1);
}

}  // namespace ember
