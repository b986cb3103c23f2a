#pragma once

#include <memory>

#include "platform/core/math.h"

namespace voidlark {

/// A picture that a camera draws and the interface shows. Make one with `std::make_shared`; it takes no memory until
/// it is drawn.
class RenderTexture : public std::enable_shared_from_this<RenderTexture> {
 public:
  RenderTexture(int width, int height) : size_(std::max(width, 1), std::max(height, 1)) {}

  /// In pixels.
  Vec2 size() const { return size_; }

 private:
  Vec2 size_;
};

}  // namespace voidlark
