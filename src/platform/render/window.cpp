/*
 * Opens the game's window, or an offscreen one, and paints frames into it. A frame draws the
 * cameras' world first and the interface over it, both within a centred box of the canvas's shape.
 * Showing a frame and saving a screenshot share this painting and differ in what follows. Points
 * in the window are mapped back to the canvas through the same letterbox.
 */
#include "platform/render/window.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/render/camera_pass.h"
#include "platform/render/graphics.h"
#include "platform/render/view.h"
#include "platform/scene/guarded.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the GL driver loaded: once it is gone, what its statics hold would be reported as leaked.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace voidlark {
namespace {

/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;
// Makes the smallest window 180 by 320.
constexpr float kSmallestScale = 0.25f;

bool IsSet(const char* variable) {
  // A variable that is set but empty counts as unset.
  const char* value = SDL_getenv(variable);
  return value && *value;
}

glm::ivec2 SizeForDesktop() {
  SDL_Rect desktop;
  // Without desktop bounds, half the canvas is used: 360 by 640.
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return CanvasSize() / 2.f;
  // A desktop of 1920 by 1040 shrinks to 1766.4 by 956.8; the height limits the scale to 0.7475,
  // which gives 538 by 957.
  return Letterbox(Vec2(desktop.w, desktop.h) * kShareOfDesktop).size();
}

SDL_Window* OpenWindow(const Window::Options& options) {
  const glm::ivec2 size = options.offscreen ? glm::ivec2(CanvasSize()) : SizeForDesktop();
  // Hidden until there is something to show.
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                        size.y, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw WindowError(fmt::format("cannot open a window: {}", SDL_GetError()));
  return window;
}

void Show(SDL_Window* window, Picture icon) {
  const glm::ivec2 smallest = CanvasSize() * kSmallestScale;
  SDL_SetWindowMinimumSize(window, smallest.x, smallest.y);
  // A missing or unreadable icon does not keep the window from being shown.
  if (SDL_Surface* surface = icon ? IMG_Load(Atlas::FileOf(icon).c_str()) : nullptr) {
    SDL_SetWindowIcon(window, surface);
    // SDL has made its own copy of the icon by now.
    SDL_FreeSurface(surface);
  }
  SDL_ShowWindow(window);
}

}  // namespace

Display::Display(bool offscreen) {
  // Left to itself, SDL would settle for a driver that shows nothing.
  const char* drivers = offscreen ? "offscreen" : IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
  // Hints must be set before the video subsystem starts. At normal priority SDL lets an
  // environment variable choose another driver; offscreen overrides that.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
  // Offscreen, interrupt signals keep their usual effect instead of becoming quit events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw WindowError(fmt::format("no display to open a window on ({})", SDL_GetError()));
  }
}

Display::~Display() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

// The order of the members matters: the display must be up before the window opens, and the window
// must exist for the graphics. They are destroyed in reverse.
struct Window::Parts {
  explicit Parts(const Options& options)
      : display(options.offscreen),
        window(OpenWindow(options), SDL_DestroyWindow),
        graphics(window.get(), /*synchronise=*/!options.offscreen) {}

  Display display;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  Graphics graphics;
  CameraPass cameras;
};

Window::Window(const Options& options) : parts_(std::make_unique<Parts>(options)) {
  // An offscreen window stays hidden and does not load all art up front.
  if (options.offscreen) return;
  LoadAllArt();
  Show(parts_->window.get(), options.icon);
}

Window::~Window() = default;

bool Window::synchronised() const { return parts_->graphics.device.synchronised(); }
int Window::draw_calls() const { return parts_->graphics.device.draw_calls(); }
void Window::LoadAllArt() { parts_->graphics.atlas.LoadAll(); }

Rect Window::Paint(const Overlay& overlay) {
  Graphics& graphics = parts_->graphics;
  graphics.device.BeginFrame();
  const Rect pixels = Letterbox(graphics.device.screen_size());
  Guarded(nullptr, "drawing the world", [&] { parts_->cameras.Draw(graphics, pixels); });
  if (overlay) {
    Painter painter(graphics, {{}, CanvasSize()}, pixels);
    Guarded(nullptr, "drawing the interface", [&] { overlay(painter); });
  }
  return pixels;
}

void Window::Draw(const Overlay& overlay) {
  Paint(overlay);
  parts_->graphics.device.Present();
}

void Window::SaveScreenshot(const std::filesystem::path& file, const Overlay& overlay) {
  // Reads back just the letterboxed box, without the bars, and does not present the frame.
  parts_->graphics.device.ReadPixels(Paint(overlay)).Save(file);
}

Vec2 Window::ToCanvas(Vec2 window_point) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(parts_->window.get(), &width, &height);
  // Uses the window's size rather than its pixels, which differ on high-density screens. In a
  // window of 1080 by 960 the view starts at x = 270 and is 540 wide, so x = 405 maps to 180.
  // Points on the bars fall outside the canvas.
  const Rect view = Letterbox({width, height});
  return (window_point - view.min) / view.size() * CanvasSize();
}

}  // namespace voidlark
