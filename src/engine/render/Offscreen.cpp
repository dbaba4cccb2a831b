/*
 * Draws frames into a framebuffer of its own and hands them back as pixels or a PNG. `draw` paints
 * into `drawn`, which may be multisampled; `read` resolves that into the plain `resolved`, copies
 * it to memory and turns it upright. Each `Offscreen` has its own context and makes it current
 * before touching GL, so several can be used in turn. `draw` must come before `read`.
 */
#include "engine/render/Offscreen.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/render/Screen.h"

namespace ember {
namespace {

// Signed and wide, so that products with it are worked out in `ptrdiff_t` and not in `int`.
constexpr std::ptrdiff_t bytesPerPixel = 4;
constexpr int smoothSamples = 4;

/// A context that needs neither a window nor a display.
class BareContext {
public:
    BareContext() : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        constexpr EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
            // Needs no config, because no surface is ever bound to it: all drawing goes to
            // framebuffer objects.
            context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
        }
        if (context_ == EGL_NO_CONTEXT) fail("cannot draw: this machine has no OpenGL ES 3");
        makeCurrent();
    }
    BareContext(const BareContext&) = delete;
    BareContext& operator=(const BareContext&) = delete;
    ~BareContext() {
        // Released first, as EGL puts off destroying a context that is still current. The display
        // is not terminated: EGL gives the same one to every `BareContext`, and terminating it
        // would end their contexts too.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }

    void makeCurrent() const { eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_); }

private:
    EGLDisplay display_;
    EGLContext context_ = EGL_NO_CONTEXT;
};

/// Colour and depth of the size that `Screen` has when it is made.
class Framebuffer {
public:
    // Makes and attaches the storage in the context that is current, and leaves itself bound. With
    // 0 samples the storage is plain and can be read directly.
    explicit Framebuffer(int samples) {
        glGenFramebuffers(1, &name_);
        glGenRenderbuffers(storage_.size(), storage_.data());
        bind(GL_FRAMEBUFFER);
        const auto attach = [&](GLuint storage, GLenum format, GLenum attachment) {
            glBindRenderbuffer(GL_RENDERBUFFER, storage);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
        };
        attach(storage_[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(storage_[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            fail(concat("cannot draw a picture of ", width, " by ", height));
        }
    }
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    // The names mean something only in the context that made them, so that one must be current
    // here.
    ~Framebuffer() {
        glDeleteRenderbuffers(storage_.size(), storage_.data());
        glDeleteFramebuffers(1, &name_);
    }

    void bind(GLenum target) const { glBindFramebuffer(target, name_); }

    // Fixed at construction, which lets `Offscreen::draw` notice that `Screen` has changed since.
    const int width = Screen::width(), height = Screen::height();

private:
    GLuint name_ = 0;
    std::array<GLuint, 2> storage_{};
};

}  // namespace

void Snapshot::paste(const Snapshot& other, int x, int y) {
    const std::ptrdiff_t rowBytes = other.width * bytesPerPixel;
    for (std::ptrdiff_t row = 0; row < other.height; ++row) {
        // Rows are copied one at a time because the two widths may differ. In a picture 10 wide,
        // row 1 of one pasted at 2, 3 starts at pixel (3 + 1) * 10 + 2 = 42, which is byte 168.
        std::copy_n(other.pixels.begin() + row * rowBytes, rowBytes,
                    pixels.begin() + ((y + row) * width + x) * bytesPerPixel);
    }
}

void Snapshot::savePng(const std::string& file) const {
    // The surface borrows the pixels and doesn't copy them, so they must outlive it. The cast is
    // there because SDL takes a mutable pointer; saving only reads through it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height, 8 * bytesPerPixel,
                                           static_cast<int>(width * bytesPerPixel), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        fail(concat("cannot write ", file, ": ", SDL_GetError()));
    }
}

// The order matters: members are made from the top and destroyed from the bottom, so the context
// exists before the painter and the framebuffers, and outlasts them.
struct Offscreen::Parts {
    int samples;
    BareContext context;
    FramePainter painter;
    std::optional<Framebuffer> drawn, resolved;
};

Offscreen::Offscreen(Edges edges) : parts_(new Parts{edges == Edges::Smooth ? smoothSamples : 0}) {}

Offscreen::~Offscreen() {
    // Another context may be current, and the parts destroyed after this body would delete that
    // one's objects instead.
    parts_->context.makeCurrent();
}

FrameCost Offscreen::draw() {
    auto& [samples, context, painter, drawn, resolved] = *parts_;
    context.makeCurrent();
    if (!drawn || Vec2(drawn->width, drawn->height) != Screen::size()) {
        // Dropped along with the old size; `read` makes a new one when it needs it.
        resolved.reset();
        drawn.emplace(samples);
    }
    // Needed each time, since `read` leaves `resolved` bound.
    drawn->bind(GL_FRAMEBUFFER);
    const FrameCost cost = painter.paint();
    glFinish();
    return cost;
}

Snapshot Offscreen::read() {
    auto& [samples, context, painter, drawn, resolved] = *parts_;
    if (!drawn) fail("nothing has been drawn yet");
    context.makeCurrent();
    const int width = drawn->width, height = drawn->height;
    if (!resolved) resolved.emplace(0);
    drawn->bind(GL_READ_FRAMEBUFFER);
    resolved->bind(GL_DRAW_FRAMEBUFFER);
    // GL can't read pixels straight from a multisampled framebuffer. The blit merges each pixel's
    // samples into one.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);

    const std::ptrdiff_t rowBytes = width * bytesPerPixel;
    // Rows of four-byte pixels meet GL's default row alignment of 4, so they are packed without
    // gaps.
    Snapshot snapshot{width, height, std::vector<std::uint8_t>(rowBytes * height)};
    resolved->bind(GL_READ_FRAMEBUFFER);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, snapshot.pixels.data());
    // GL counts rows from the bottom.
    const auto row = [&](int y) { return snapshot.pixels.begin() + y * rowBytes; };
    // Swaps rows from both ends toward the middle: of 5 rows, 0 with 4 and 1 with 3, while row 2
    // stays.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    return snapshot;
}

FrameCost Offscreen::screenshot(const std::string& file) {
    // The cost returned is that of drawing alone, without reading or saving.
    const FrameCost cost = draw();
    read().savePng(file);
    return cost;
}

}  // namespace ember
