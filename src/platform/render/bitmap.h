#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct SDL_Surface;

namespace voidlark {

/// Not multiplied by its alpha.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// Pixels in main memory, the top row first.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {}) : width(width), height(height), pixels(width * height, fill) {}
  /// Frees the surface. A null one gives an empty bitmap.
  static Bitmap Take(SDL_Surface* surface);
  /// Empty if the file cannot be read.
  static Bitmap Load(const std::filesystem::path& file);
  /// Throws if the file cannot be written.
  void Save(const std::filesystem::path& file) const;

  bool empty() const { return pixels.empty(); }
  Pixel& at(int x, int y) { return pixels[y * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[y * width + x]; }

  /// Copies another bitmap in, and repeats its outermost pixels `margin` times around it.
  void Paste(const Bitmap& source, int left, int top, int margin = 0);
  /// Without the clear rows and columns at its edges.
  Bitmap Trimmed() const;
  /// Its shape in white, at half the size.
  Bitmap Silhouette() const;
};

}  // namespace voidlark
