#pragma once

#include <memory>

#include "engine/scene/Asset.h"
#include "engine/ui/Box.h"

namespace ember {

struct GlyphStyle;

/// A part of a GL texture. Colours are premultiplied, and the top row of a picture has the lowest v.
struct TextureRegion {
    unsigned texture = 0;
    /// The texture coordinates of the bottom left and top right corners.
    Box uv;
    /// For a glyph: the pixels that it covers around its pen position.
    Box bounds;
};

/// Pictures and glyphs, rasterised at the size at which they are drawn. The small ones share atlas pages.
/// Its GL context must be current for as long as it lives.
class Textures {
public:
    Textures();
    ~Textures();

    /// A whole texture with mipmaps that repeats, for meshes and particles.
    unsigned repeating(const Sprite& sprite);
    /// At `scale` pixels to each of the picture's units.
    const TextureRegion& picture(const Sprite& sprite, double scale);
    const TextureRegion& glyph(char32_t character, const GlyphStyle& style);
    const TextureRegion& white();

    /// Call before each frame: frees what has not been drawn for long. Regions last until the next call.
    void beginFrame();

private:
    struct Store;
    std::unique_ptr<Store> store_;
};

}  // namespace ember
