/*
 * Rasterises sprites and glyphs on first request, uploads them and hands out where they lie. A
 * request becomes a key; on a miss the image is made on the CPU as premultiplied pixels and goes
 * to a shelf of a shared atlas page or, for a picture with a side over 600 pixels, to a texture of
 * its own. Repeating textures are kept apart and never freed by beginFrame. In a cached region,
 * texture 0 means that it has yet to be made. beginFrame may drop regions, so they must be asked
 * for afresh after it.
 */
#include "engine/render/Textures.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <map>
#include <unordered_map>

#include "engine/base/Console.h"
#include "engine/render/Screen.h"
#include "engine/scene/Content.h"
#include "engine/ui/Font.h"
#include "engine/ui/Pictures.h"

namespace ember {
namespace {

constexpr int pageSide = 1536;
constexpr int largestAtlased = 600;
constexpr int largestSide = 8192;
constexpr int repeatingSide = 256;
/// How much smaller than its rasterised size a loose picture may be drawn: a little more than one step of `Stamp`'s.
constexpr double largestShrink = 1.5;
/// How many screens' worth of pixels may be kept in the hope that they are drawn again, in the atlas and outside it.
constexpr double spareScreens = 3;

using Pixel = std::array<std::uint8_t, 4>;

// Rows run from the top without gaps. The default, one clear pixel, is what a picture that fails
// to load becomes.
struct Bitmap {
    int width = 1, height = 1;
    std::vector<Pixel> pixels{Pixel{}};

    /// With its edge pixels repeated once around it, so that filtering never reaches a neighbour in the atlas.
    Bitmap bordered() const {
        Bitmap larger{width + 2, height + 2, {}};
        larger.pixels.reserve(larger.width * larger.height);
        // The clamp repeats the first and last rows: a height of 3 copies rows 0, 0, 1, 2, 2. The
        // bitmap needs at least one pixel each way.
        for (int y = -1; y <= height; ++y) {
            const auto row = pixels.begin() + std::clamp(y, 0, height - 1) * width;
            larger.pixels.push_back(row[0]);
            larger.pixels.insert(larger.pixels.end(), row, row + width);
            larger.pixels.push_back(row[width - 1]);
        }
        return larger;
    }
};

Bitmap rasterise(const Sprite& sprite, int width, int height) {
    SDL_RWops* file = SDL_RWFromFile(Content::locate(sprite.file()).c_str(), "rb");
    SDL_Surface* surface = file ? IMG_LoadSizedSVG_RW(file, width, height) : nullptr;
    if (file) SDL_RWclose(file);
    if (!surface) {
        Console::error("cannot draw " + sprite.file() + ": " + SDL_GetError());
        return {};
    }
    Bitmap bitmap{std::min(surface->w, width), std::min(surface->h, height), {}};
    bitmap.pixels.reserve(bitmap.width * bitmap.height);
    for (std::ptrdiff_t y = 0; y < bitmap.height; ++y) {
        const auto* row =
            reinterpret_cast<const Pixel*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + bitmap.width);
    }
    SDL_FreeSurface(surface);
    for (Pixel& pixel : bitmap.pixels) {
        // Adding 127 rounds to the nearest: 101 at alpha 128 gives (12928 + 127) / 255 = 51, where
        // plain division gives 50.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
    return bitmap;
}

/// With a clear pixel around it, so that a turned or scaled glyph keeps soft edges.
Bitmap toBitmap(const GlyphBitmap& glyph) {
    Bitmap bitmap{glyph.width + 2, glyph.height + 2, {}};
    bitmap.pixels.resize(bitmap.width * bitmap.height);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            bitmap.pixels[(y + 1) * bitmap.width + x + 1].fill(glyph.coverage[y * glyph.width + x]);
        }
    }
    return bitmap;
}

// Owns one GL texture name. A move leaves 0 behind, which glDeleteTextures ignores, so pages keep
// their textures as their vector grows.
class Texture {
public:
    Texture(int width, int height, const Pixel* pixels) {
        glGenTextures(1, &name_);
        glBindTexture(GL_TEXTURE_2D, name_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        // GL's initial minifying filter expects mipmaps, and without them the texture would be
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        setWrap(GL_CLAMP_TO_EDGE);
    }
    explicit Texture(const Bitmap& bitmap) : Texture(bitmap.width, bitmap.height, bitmap.pixels.data()) {}
    Texture(Texture&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    ~Texture() { glDeleteTextures(1, &name_); }

    GLuint name() const { return name_; }
    void makeRepeating() const {
        glBindTexture(GL_TEXTURE_2D, name_);
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        setWrap(GL_REPEAT);
    }

private:
    static void setWrap(GLint wrap) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }

    GLuint name_ = 0;
};

/// Pages that fill up shelf by shelf, and are only ever emptied all at once.
class Atlas {
public:
    int pageCount() const { return static_cast<int>(pages_.size()); }

    TextureRegion add(const Bitmap& bitmap) {
        const Bitmap padded = bitmap.bordered();
        Shelf& shelf = shelfFor(padded.width, padded.height);
        glBindTexture(GL_TEXTURE_2D, shelf.texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, shelf.used, shelf.top, padded.width, padded.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        padded.pixels.data());
        // Skips the border. A bitmap of 40 by 30 on a fresh page has uv from (1, 31) to (41, 1)
        // over 1536, and its shelf goes on at x = 42.
        const Vec2 topLeft(shelf.used + 1, shelf.top + 1);
        shelf.used += padded.width;
        return {shelf.texture,
                {(topLeft + Vec2(0, bitmap.height)) / pageSide, (topLeft + Vec2(bitmap.width, 0)) / pageSide}};
    }

private:
    struct Shelf {
        GLuint texture;
        int top, height, used = 0;
    };

    // The reference holds until the next call, which may grow the vector.
    Shelf& shelfFor(int width, int height) {
        const int grain = height < 64 ? 8 : 32;
        // Rounding lets similar heights share a shelf: 50 becomes 56 and 100 becomes 128. The
        // tallest picture, 602 with its border, becomes 608 and so fits a page.
        const int shelfHeight = (height + grain - 1) / grain * grain;
        for (Shelf& shelf : shelves_) {
            if (shelf.height == shelfHeight && shelf.used + width <= pageSide) return shelf;
        }
        // New shelves go on the last page. With no shelf yet, `pageSide` leaves no room in the
        // test below, which opens the first page.
        int top = shelves_.empty() ? pageSide : shelves_.back().top + shelves_.back().height;
        if (top + shelfHeight > pageSide) {
            pages_.emplace_back(pageSide, pageSide, nullptr);
            top = 0;
        }
        return shelves_.emplace_back(Shelf{pages_.back().name(), top, shelfHeight});
    }

    std::vector<Texture> pages_;
    std::vector<Shelf> shelves_;
};

/// A picture too large for the atlas.
struct LoosePicture {
    Texture texture;
    TextureRegion region;
    double pixels = 0;
    bool wasDrawn = true;
};

using PictureKey = std::pair<const std::string*, int>;

}  // namespace

struct Textures::Store {
    // Everything that points into the pages sits in one struct, so that emptying the atlas drops
    // its regions with it.
    struct Atlased {
        Atlas atlas;
        std::map<PictureKey, TextureRegion> pictures;
        std::unordered_map<std::uint64_t, TextureRegion> glyphs;
        TextureRegion white;
        /// What the first frame since it was emptied needed.
        int neededPages = 0;
    } atlased;
    std::map<PictureKey, LoosePicture> loose;
    std::unordered_map<const std::string*, Texture> repeating;
};

Textures::Textures() : store_(std::make_unique<Store>()) {}
Textures::~Textures() = default;

unsigned Textures::repeating(const Sprite& sprite) {
    auto found = store_->repeating.find(&sprite.name());
    if (found == store_->repeating.end()) {
        const Vec2 own = shapeOf(sprite).size;
        // Enlarged until the longer side is 256, but never shrunk: 64 by 32 becomes 256 by 128.
        const Vec2 size = own * std::max(1.0, repeatingSide / std::max(own.x, own.y));
        found = store_->repeating.emplace(&sprite.name(), rasterise(sprite, toInt(size.x), toInt(size.y))).first;
        found->second.makeRepeating();
    }
    return found->second.name();
}

const TextureRegion& Textures::picture(const Sprite& sprite, double scale) {
    const Vec2 own = shapeOf(sprite).size;
    // A picture larger than the screen shows only a part of itself, and mostly for a moment as it zooms past: a glow
    // that swept in from three times its size took a tenth of a second to rasterise at each step of its zoom.
    const double side = std::min<double>(largestSide, std::max(Screen::width(), Screen::height()));
    // On a 1920 by 1080 screen, a picture of 400 by 200 units at scale 10 is held to 4.8, which
    // gives 1920 by 960.
    const Vec2 size = own * std::min(scale, side / std::max(own.x, own.y));
    // The height follows from the rounded width, so that the width alone can stand for the size in
    // the key.
    const int width = std::max(1, toInt(size.x + 0.5)), height = std::max(1, toInt(width * own.y / own.x + 0.5));
    const PictureKey key{&sprite.name(), width};

    if (std::max(width, height) <= largestAtlased) {
        TextureRegion& region = store_->atlased.pictures[key];
        if (!region.texture) region = store_->atlased.atlas.add(rasterise(sprite, width, height));
        return region;
    }
    // One step of a zoom larger serves as well as a new one, which would stall the frame that needs it.
    auto found = store_->loose.lower_bound(key);
    // The keys of one picture lie together by rising width, so this is its narrowest that is wide
    // enough. For 800 pixels, one of up to 1200 is taken.
    if (found == store_->loose.end() || found->first.first != key.first ||
        found->first.second > width * largestShrink) {
        found = store_->loose.end();
    }
    if (found == store_->loose.end()) {
        Texture texture(rasterise(sprite, width, height));
        const TextureRegion whole{texture.name(), {{0, 1}, {1, 0}}};
        found = store_->loose.emplace(key, LoosePicture{std::move(texture), whole, size.x * size.y}).first;
    }
    found->second.wasDrawn = true;
    return found->second.region;
}

const TextureRegion& Textures::glyph(char32_t character, const GlyphStyle& style) {
    const int size = std::clamp(style.size, 1, largestAtlased * GlyphStyle::unitsPerPixel);
    const int spread = std::clamp(style.spread, 0, 0xFF);
    // Bit 0 is the weight, bits 1 to 8 are the spread and the size starts at bit 9. The clamp to
    // 0xFF keeps the spread out of the size.
    const std::uint64_t key = std::uint64_t{character} << 32 | size << 9 | spread << 1 | int{style.isBold};
    TextureRegion& region = store_->atlased.glyphs[key];
    if (!region.texture) {
        const GlyphBitmap glyph = Font::rasterise(character, {size, spread, style.isBold});
        region = store_->atlased.atlas.add(toBitmap(glyph));
        // Includes the clear pixel on each side: left 2, top 10, width 8 and height 12 give (1,
        // -3) to (11, 11).
        region.bounds = {{glyph.left - 1, glyph.top - glyph.height - 1}, {glyph.left + glyph.width + 1, glyph.top + 1}};
    }
    return region;
}

const TextureRegion& Textures::white() {
    TextureRegion& region = store_->atlased.white;
    if (!region.texture) region = store_->atlased.atlas.add({1, 1, {{0xFF, 0xFF, 0xFF, 0xFF}}});
    return region;
}

void Textures::beginFrame() {
    const double sparePixels = spareScreens * Screen::width() * Screen::height();
    Store::Atlased& atlased = store_->atlased;
    // Records the pages that the first frame filled after the atlas was emptied. Without this
    // allowance, a frame that needs many pages would have them emptied at each call.
    if (atlased.neededPages == 0) atlased.neededPages = atlased.atlas.pageCount();
    // At 1920 by 1080, three screens come to 2.6 pages, rounded up to 3: with 2 needed, a sixth
    // page gets the atlas emptied.
    if (atlased.atlas.pageCount() - atlased.neededPages > std::ceil(sparePixels / pageSide / pageSide)) atlased = {};

    double pixels = 0;
    for (const auto& [key, picture] : store_->loose) pixels += picture.pixels;
    // Pictures asked for since the previous call stay, even when they alone exceed the limit.
    if (pixels > sparePixels) std::erase_if(store_->loose, [](const auto& entry) { return !entry.second.wasDrawn; });
    for (auto& [key, picture] : store_->loose) picture.wasDrawn = false;
}

}  // namespace ember
