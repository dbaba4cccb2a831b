/*
 * Opens the game's window with its graphics context, keeps track of its true size, and places the
 * picture inside it. The constructor ends by calling `measure`, which stores the size in points
 * and in pixels. `picture` works out the centred rectangle from those pixels, and `fitScreen`,
 * `present` and the two conversions all go through it. They therefore agree with one another, but
 * only follow a change of size once `measure` has run again.
 */
#include "desktop/window/Window.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/render/Screen.h"

namespace ember {
namespace {

constexpr const char* title = "烬翼 Emberwing";
constexpr double narrowest = 4.0 / 3, widest = 21.0 / 9;
// In points, for a machine with a graphics card and for one that draws in software, when the
// caller names no size.
constexpr Vec2 usualSize{1280, 720}, softwareSize{960, 540};
constexpr int leastWidth = 480, leastHeight = 270;
constexpr int smoothSamples = 4;

/// The display's part of SDL, for as long as it is held.
struct Video {
    Video() {
        SDL_SetHint(SDL_HINT_APP_NAME, "Emberwing");
        // `surfaceSize` can only ask EGL, and under X11 SDL might otherwise make the context
        // through GLX.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        // Without this a finger would arrive twice, once as a touch and once as a mouse click made
        // up from it.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also counts in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail(concat("there is no display: ", SDL_GetError()));
        // With no display SDL falls back on drivers that show nothing, which only someone who names them can want.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
            fail("there is no display to open a window on");
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// What the graphics driver says of the surface that it draws on, which follows the window's true size; none if the
/// context is not EGL's.
std::optional<Vec2> surfaceSize() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    EGLint width = 0, height = 0;
    // A size of zero counts as no answer, so that `measure` falls back on SDL's.
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE ||
        !eglQuerySurface(display, surface, EGL_WIDTH, &width) ||
        !eglQuerySurface(display, surface, EGL_HEIGHT, &height) || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    return Vec2(width, height);
}

}  // namespace

struct Window::Surface {
    // The order matters: members are destroyed from the last to the first, so the context goes
    // before its window, and both go before SDL's video part shuts down.
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};

    /// Hidden, in place of the one before.
    bool open(Vec2 size, int samples) {
        // The old context goes first because it belongs to the old window. The window cannot be
        // kept either, as its pixel format, with the number of samples, is fixed when it is made.
        context.reset();
        window.reset();
        // SDL reads these attributes while it makes the window and the context, so all of them are
        // set before either.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        window.reset(
            SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, toInt(size.x), toInt(size.y),
                             SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        // Without a window the context stays null, so either failure gives false.
        if (window) context.reset(SDL_GL_CreateContext(window.get()));
        return context != nullptr;
    }
};

Window::Window(std::optional<Vec2> size) : surface_(std::make_unique<Surface>()) {
    // The first window is a small one without smoothing, made to ask what does the drawing. With a
    // graphics card and no size given, it is replaced by one of 1280 by 720 with 4 samples, or
    // with none if the driver refuses those.
    bool isOpen = surface_->open(size.value_or(softwareSize), 0);
    // Only an open context tells whether there is a graphics card, which can afford more.
    if (isOpen && !FramePainter::isSoftware()) {
        isOpen = surface_->open(size.value_or(usualSize), smoothSamples) || surface_->open(size.value_or(usualSize), 0);
    }
    if (!isOpen) fail(concat("this machine has no OpenGL ES 3: ", SDL_GetError()));
    // Applies to the current context, so it comes after the last `open`. From here on `present`
    // waits for the display's refresh where the driver allows it.
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(surface_->window.get(), leastWidth, leastHeight);
    // Made after the last `open`, so that it starts out with the context that stays. It is
    // declared after `surface_` and is thus destroyed while that context still exists.
    painter_.emplace();
    SDL_ShowWindow(surface_->window.get());
    measure();
}

// Defaulted here and not in the header, where `Surface` is incomplete and its `unique_ptr` could
// not delete it.
Window::~Window() = default;

void Window::measure() {
    SDL_Window* window = surface_->window.get();
    int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_GL_GetDrawableSize(window, &pixelWidth, &pixelHeight);
    const Vec2 told(pixelWidth, pixelHeight), before = pixels_, toldBefore = std::exchange(told_, told);
    pixels_ = surfaceSize().value_or(told);
    // SDL's two sizes may both be wrong, but the ratio of a high-density display's points to pixels stays right.
    const double pointsPerPixel = pixelHeight > 0 ? static_cast<double>(height) / pixelHeight : 1;
    points_ = pixels_ * pointsPerPixel;
    // This runs after every window event, so only a change is logged.
    if (pixels_ == before && told == toldBefore) return;
    Console::log(concat("the window is ", pixels_.x, " by ", pixels_.y, " pixels",
                        pixels_ == told ? "" : concat(", though SDL takes it for ", told.x, " by ", told.y)));
}

void Window::fitScreen() const {
    const SDL_Rect area = picture();
    Screen::setSize(area.w, area.h);
}

void Window::present() {
    const SDL_Rect area = picture();
    painter_->paint(area.x, area.y);
    SDL_GL_SwapWindow(surface_->window.get());
}

void Window::toggleFullscreen() {
    // `SDL_WINDOW_FULLSCREEN_DESKTOP` contains this bit, so the test also holds for the mode set
    // below.
    const bool isFullscreen = (SDL_GetWindowFlags(surface_->window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(surface_->window.get(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    measure();
}

Vec2 Window::toPicture(Vec2 point) const {
    const SDL_Rect area = picture();
    // Turns y over while still in points, then scales to pixels, then takes off the bars. In a
    // window of 800 by 600 points and 1600 by 1200 pixels without bars, (100, 50) becomes (100,
    // 550) and then (200, 1100). A point on a bar lands outside the picture, possibly below 0.
    return Vec2(point.x, points_.y - point.y) * (pixels_.y / points_.y) - Vec2(area.x, area.y);
}

Vec2 Window::toWindow(Vec2 pixel) const {
    const SDL_Rect area = picture();
    // The steps of `toPicture` undone in reverse order; a change to one must be matched in the
    // other.
    const Vec2 fromBottom = (pixel + Vec2(area.x, area.y)) * (points_.y / pixels_.y);
    return {fromBottom.x, points_.y - fromBottom.y};
}

Vec2 Window::size() const {
    return points_;
}

SDL_Rect Window::picture() const {
    const auto [x, y] = pixels_;
    // At most one of the two is cut. 3000 by 900 keeps its height and gets a width of 2100, with
    // bars of 450 at the sides; 1000 by 1000 gets a height of 750, with bars of 125. Rounding up
    // spares 2334 by 1000 a bar one pixel wide.
    const int width = toInt(std::min(x, std::ceil(y * widest))), height = toInt(std::min(y, std::ceil(x / narrowest)));
    return {(toInt(x) - width) / 2, (toInt(y) - height) / 2, width, height};
}

}  // namespace ember
