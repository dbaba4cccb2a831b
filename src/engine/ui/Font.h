#pragma once

#include <cstdint>
#include <vector>

namespace ember {

/// How a character is rasterised. Lengths are in quarters of a pixel.
struct GlyphStyle {
    static constexpr int unitsPerPixel = 4;

    int size = 0;
    /// How far the shape is grown on every side, for an outline.
    int spread = 0;
    bool isBold = false;
};

struct GlyphBitmap {
    /// The top left corner, from the pen position, with y up.
    int left = 0, top = 0;
    int width = 0, height = 0;
    /// Top row first.
    std::vector<std::uint8_t> coverage;
};

/// The system's Chinese typeface, loaded on first use.
namespace Font {

/// How far the pen moves, as a fraction of the font size.
double advance(char32_t character);
GlyphBitmap rasterise(char32_t character, const GlyphStyle& style);

}  // namespace Font
}  // namespace ember
