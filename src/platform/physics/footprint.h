#pragma once

#include <array>
#include <cstdint>

#include "platform/core/math.h"

namespace voidlark {

/// A coarse map of where a layer has colliders. Most shots are in empty space, and learn so here without a tree search.
/// It covers 16 by 16 units around the origin; whatever lies beyond counts as being in the cells of the rim.
class Footprint {
 public:
  /// The cells that a finite box reaches into.
  struct Cells {
    explicit Cells(const Rect& box)
        : first_row(Cell(box.min.y)),
          last_row(Cell(box.max.y)),
          columns(~uint64_t{0} << Cell(box.min.x) & ~uint64_t{0} >> (kSide - 1 - Cell(box.max.x))) {}

    int first_row, last_row;
    uint64_t columns;
  };

  void Clear() { rows_ = {}; }
  void Mark(const Cells& cells) {
    for (int row = cells.first_row; row <= cells.last_row; ++row) rows_[row] |= cells.columns;
  }
  bool Meets(const Cells& cells) const {
    for (int row = cells.first_row; row <= cells.last_row; ++row) {
      if (rows_[row] & cells.columns) return true;
    }
    return false;
  }

 private:
  static constexpr int kSide = 64;
  static constexpr float kCellsPerUnit = 4;

  static int Cell(float coordinate) {
    return static_cast<int>(std::min(std::max(coordinate * kCellsPerUnit + kSide / 2, 0.f), kSide - 1.f));
  }

  std::array<uint64_t, kSide> rows_{};
};

}  // namespace voidlark
