#pragma once

#include <cstdint>

#include "engine/base/Table.h"

namespace ember {

/// A stream of random numbers that is the same on every machine for the same seed.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : state_(seed) {}

    std::uint64_t next();
    /// At least `min` and below `max`; `min` when that leaves nothing.
    int range(int min, int max);
    double between(double min, double max);

private:
    std::uint64_t state_;
};

/// The game's own stream. What only affects the picture keeps a `RandomStream` of its own.
namespace Random {

void seed(std::uint64_t seed);
/// At least `min` and below `max`; `min` when that leaves nothing.
int range(int min, int max);
double between(double min, double max);
/// From 0 to just below 1.
double value();

template <class T>
const T& pick(const Table<T>& choices) {
    return choices[range(0, choices.count())];
}

}  // namespace Random
}  // namespace ember
