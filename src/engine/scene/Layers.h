#pragma once

#include <cstdint>
#include <string_view>

namespace ember {

/// One bit for each layer. Scene data writes a list of layer names.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask all() { return {~0U}; }
    static constexpr LayerMask of(int layer) { return {1U << layer}; }

    constexpr bool has(int layer) const { return (bits >> layer & 1U) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask without(int layer) const { return {bits & ~of(layer).bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

/// The layers that the content's project file lists.
namespace Layers {

constexpr int count = 32;

/// -1 for an unknown name.
int find(std::string_view name);
/// Fails for an unknown name.
int named(std::string_view name);
/// The layers whose colliders meet those of `layer`.
LayerMask meeting(int layer);

}  // namespace Layers
}  // namespace ember
