#pragma once

#include <array>
#include <cstdint>

#include "platform/core/math.h"

namespace voidlark {

/// A coarse map of where a layer has colliders. Most shots are in empty space, and learn so here without a tree search.
/// It covers 16 by 16 units around the origin; whatever lies beyond counts as being in the cells of the rim.
class Footprint {
 public:
  /// The cells that a box reaches into.
  struct Cells {
    explicit Cells(const Rect& box)
        : first_row(Cell(box.min.y)),
          last_row(Cell(box.max.y)),
          columns(~uint64_t{0} << Cell(box.min.x) & ~uint64_t{0} >> (kSide - 1 - Cell(box.max.x))) {}

    int first_row, last_row;
    uint64_t columns;
  };

  void Clear() { rows_ = {}; }
  /// Marks whatever the other has marked.
  void Add(const Footprint& other) {
    for (int row = 0; row < kSide; ++row) rows_[row] |= other.rows_[row];
  }
  void Mark(const Cells& cells) {
    for (int row = cells.first_row; row <= cells.last_row; ++row) rows_[row] |= cells.columns;
  }
  bool Meets(const Cells& cells) const {
    // A shot covers one row or two, by chance; read this way, it costs no mispredicted branch.
    uint64_t marked = rows_[cells.first_row] | rows_[cells.last_row];
    for (int row = cells.first_row + 1; row < cells.last_row; ++row) marked |= rows_[row];
    return marked & cells.columns;
  }

 private:
  static constexpr int kSide = 64;
  static constexpr float kCellsPerUnit = 4;

  static int Cell(float coordinate) {
    const float cell = coordinate * kCellsPerUnit + kSide * 0.5f;
    const float above_zero = cell > 0 ? cell : 0;  // Also for what is no number.
    return static_cast<int>(above_zero < kSide - 1 ? above_zero : kSide - 1);
  }

  std::array<uint64_t, kSide> rows_{};
};

}  // namespace voidlark
