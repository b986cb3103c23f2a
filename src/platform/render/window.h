#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/math.h"
#include "platform/render/picture.h"

namespace voidlark {

class Painter;

/// No window could be opened or drawn in. Its text is one line for the player.
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A connection to the display. Each window holds its own; making one beforehand finds out early, by a `WindowError`,
/// that there is none.
class Display {
 public:
  explicit Display(bool offscreen = false);
  Display(const Display&) = delete;
  ~Display();
};

/// Where the game is seen: a resizable window with the 9:16 view in its middle. The logic runs without one.
class Window {
 public:
  struct Options {
    std::string title;
    Picture icon;
    /// Needs no display, shows nothing and loads only the art that it draws: for screenshots, at the canvas's size.
    bool offscreen = false;
  };
  /// Draws over what the cameras see, in canvas pixels.
  using Overlay = std::function<void(Painter&)>;

  /// A window on screen loads all the art at once, so that nothing loads during play. Throws a `WindowError`.
  explicit Window(const Options& options);
  ~Window();

  /// Draws a frame and shows it. It waits for the display if `synchronised`.
  void Draw(const Overlay& overlay = {});
  bool synchronised() const;
  /// Draws a frame into a PNG file.
  void SaveScreenshot(const std::filesystem::path& file, const Overlay& overlay = {});
  /// Makes an offscreen window pack its art as one on screen does, so that it takes the same draw calls.
  void LoadAllArt();
  /// Of the last frame.
  int draw_calls() const;

  /// From the position in a mouse event to canvas pixels from the top left, as input counts them. Beside the view,
  /// the point lies outside the canvas.
  Vec2 ToCanvas(Vec2 window_point) const;

 private:
  /// Returns where on the screen the view is.
  Rect Paint(const Overlay& overlay);

  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace voidlark
