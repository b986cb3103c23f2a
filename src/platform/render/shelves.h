#pragma once

#include <algorithm>
#include <glm/vec2.hpp>
#include <optional>

namespace voidlark {

/// Hands out boxes of a square page, row by row. It wastes least when they come in order of height.
class Shelves {
 public:
  explicit Shelves(int page_size) : page_size_(page_size) {}

  /// The top left corner of a free box; none when the page is full.
  std::optional<glm::ivec2> Take(int width, int height) {
    const glm::ivec2 corner = next_.x + width <= page_size_ ? next_ : glm::ivec2(0, used_height_);
    if (width > page_size_ || corner.y + height > page_size_) return std::nullopt;
    next_ = {corner.x + width, corner.y};
    used_height_ = std::max(used_height_, corner.y + height);
    return corner;
  }

 private:
  int page_size_;
  glm::ivec2 next_{0, 0};
  int used_height_ = 0;
};

}  // namespace voidlark
