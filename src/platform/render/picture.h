#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace voidlark {

class Value;

/// A handle to one sprite of content/art/; in content, its name. It knows its measures without loading any pixels.
class Picture {
 public:
  /// The borders of a nine-slice that do not stretch, in canvas pixels.
  struct Slices {
    float left = 0, top = 0, right = 0, bottom = 0;
  };

  /// No picture: it has no size and draws nothing.
  Picture() = default;
  /// Throws if there is none.
  static Picture Named(std::string_view name);
  /// Empty if there is none.
  static Picture Find(std::string_view name);
  static Picture FromContent(const Value& value);
  /// Sorted by name.
  static std::vector<Picture> All();

  explicit operator bool() const { return index_ != 0; }
  bool operator==(const Picture&) const = default;

  const std::string& name() const;
  /// In canvas pixels.
  Vec2 size() const;
  const Slices& slices() const;
  bool sliced() const;
  /// Counts from 1, for tables beside the catalogue.
  int index() const { return index_; }
  static Picture AtIndex(int index) { return Picture(index); }

 private:
  explicit Picture(int index) : index_(index) {}

  int index_ = 0;
};

}  // namespace voidlark
