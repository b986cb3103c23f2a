#pragma once

#include <filesystem>
#include <vector>

#include "platform/scene/background.h"

namespace voidlark {

class Camera;

/// What one camera sees, without the interface, to be saved as a PNG file when the next frame is drawn.
struct Photograph {
  Ref<Camera> camera;
  std::filesystem::path file;
  /// Times the camera's own pixels.
  int scale = 1;
  /// Leaves out the camera's background.
  bool transparent = false;
  /// Gives the file, or throws what kept it from being written.
  Pending<std::filesystem::path> saved;

  /// Those that the next draw is to take.
  static std::vector<Photograph>& Wanted();
};

}  // namespace voidlark
