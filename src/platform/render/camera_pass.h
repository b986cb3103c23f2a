#pragma once

#include <vector>

#include "platform/core/math.h"

namespace voidlark {

class Camera;
class Renderer;
struct Graphics;
struct Photograph;

/// Draws what the cameras see.
class CameraPass {
 public:
  /// Fills the cameras' textures, then clears the screen and draws in its box `pixels`.
  void Draw(Graphics& graphics, Rect pixels);

 private:
  struct Seen {
    const Renderer* renderer;
    Pose pose;
  };

  void DrawView(Graphics& graphics, const Camera& camera, Rect pixels, bool background = true);
  void Take(Graphics& graphics, const Photograph& photograph);

  // Kept between frames for their memory only.
  std::vector<const Camera*> cameras_;
  std::vector<Seen> seen_;
};

}  // namespace voidlark
