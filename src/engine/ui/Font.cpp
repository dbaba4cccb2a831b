/*
 * Finds the wanted typeface through Fontconfig, loads it with FreeType and turns single characters
 * into advances and coverage bitmaps. The typeface is loaded once, by the first call, and shared
 * by all later ones. `rasterise` sets the size on that shared face each time, while `advance`
 * reads unscaled font units and so does not depend on the size set last.
 */
#include "engine/ui/Font.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <memory>
#include <string>

#include "engine/base/Console.h"

namespace ember::Font {
namespace {

constexpr const char* wantedFont = "WenQuanYi Micro Hei:lang=zh-cn";
constexpr FT_Pos freetypeUnitsPerPixel = 64;
/// Bold strokes are thicker by the font size over this.
constexpr FT_Pos boldnessDivisor = 30;

// Ties a C resource to its release function. A null pointer is never released, so a failed
// creation needs no special case.
template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* resource) { release(resource); })>;

class Typeface {
public:
    Typeface() {
        const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
        const Owned<FcPattern, FcPatternDestroy> wanted(FcNameParse(reinterpret_cast<const FcChar8*>(wantedFont)));
        FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result{};
        const Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(config.get(), wanted.get(), &result));

        FcChar8* file = nullptr;
        int index = 0;
        // Fontconfig returns the closest match rather than insisting on the wanted name, so this
        // fails only if it has no usable font file at all. The string belongs to `match`.
        if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) fail("no font is installed");
        // A font collection holds several faces in one file, and the index picks the matched one.
        // It stays 0 if the pattern has none.
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);

        const std::string path = reinterpret_cast<const char*>(file);
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) fail("cannot start FreeType");
        library_.reset(library);
        if (FT_New_Face(library, path.c_str(), index, &face_) != 0) fail("cannot read the font " + path);
    }

    FT_Library library() const { return library_.get(); }
    FT_Face face() const { return face_; }

private:
    Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
    FT_Face face_ = nullptr;  // goes with the library
};

const Typeface& typeface() {
    static const Typeface loaded;
    return loaded;
}

// Quarters of a pixel to FreeType's 1/64: a length of 10 is 2.5 pixels and gives 160.
FT_Pos toFreetype(int length) {
    return length * freetypeUnitsPerPixel / GlyphStyle::unitsPerPixel;
}

void spreadOut(FT_Glyph& glyph, FT_Pos distance) {
    FT_Stroker stroker = nullptr;
    // Without a stroker the glyph just keeps its own shape.
    if (FT_Stroker_New(typeface().library(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, distance, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Takes the outer border only, which gives the whole grown shape and not a ring. The old glyph
    // is freed and `glyph` points to the new one.
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

}  // namespace

double advance(char32_t character) {
    FT_Face face = typeface().face();
    FT_Fixed units = 0;
    FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
    // An advance of 1024 units in an em of 2048 gives 0.5, whatever the size.
    return static_cast<double>(units) / face->units_per_EM;
}

GlyphBitmap rasterise(char32_t character, const GlyphStyle& style) {
    FT_Face face = typeface().face();
    const FT_Pos size = toFreetype(style.size);
    // A width of 0 means the same as the height, and a resolution of 0 means 72 dpi, at which a
    // point is a pixel.
    if (FT_Set_Char_Size(face, 0, size, 0, 0) != 0) return {};
    // Embedded bitmaps are refused because the bold and spread steps work on an outline.
    if (FT_Load_Char(face, character, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return {};
    if (style.isBold) {
        const FT_Pos growth = size / boldnessDivisor;
        FT_Outline_Embolden(&face->glyph->outline, growth);
        // Emboldening grows the outline to the right and upwards; half of that is taken back to
        // keep it centred. At 30 pixels the growth is 1920 / 30 = 64, one pixel.
        FT_Outline_Translate(&face->glyph->outline, -growth / 2, -growth / 2);
    }

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (style.spread > 0) spreadOut(glyph, toFreetype(style.spread));
    const FT_Error error = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true);
    // Taken over only now, because a successful conversion frees the outline glyph and puts
    // another in its place. After a failure this still frees the outline.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
    if (error != 0) return {};

    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    GlyphBitmap bitmap{drawn.left, drawn.top, static_cast<int>(drawn.bitmap.width),
                       static_cast<int>(drawn.bitmap.rows)};
    for (std::ptrdiff_t row = 0; row < bitmap.height; ++row) {
        // Rows may be padded in FreeType's buffer, so each starts a pitch after the last, while
        // `coverage` packs them without gaps.
        const std::uint8_t* start = drawn.bitmap.buffer + row * drawn.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.width);
    }
    return bitmap;
}

}  // namespace ember::Font
