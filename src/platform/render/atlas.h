#pragma once

#include <filesystem>
#include <vector>

#include "platform/render/device.h"
#include "platform/render/picture.h"

namespace voidlark {

/// The art on the graphics card. Until `LoadAll` packs it into shared pages, each picture is loaded when first drawn.
class Atlas {
 public:
  explicit Atlas(Device& device) : device_(device), slots_(Picture::All().size() + 1) {}

  /// Packs the small pictures first, so that the shots, sparks and pickups that crowd a fight share one page.
  void LoadAll();

  /// For no picture, plain white.
  const Region& Of(Picture picture);
  const Region& SilhouetteOf(Picture picture);

  static std::filesystem::path FileOf(Picture picture);

 private:
  struct Slot {
    Region picture, silhouette;
  };
  struct Piece {
    Bitmap bitmap;
    Region* region;
    glm::ivec2 corner;
  };

  std::vector<Piece> Decode(std::span<const Picture> pictures);
  void UploadPage(std::span<Piece> pieces);
  void UploadAlone(Bitmap bitmap, Region& region);

  Device& device_;
  std::vector<Slot> slots_;
  bool all_loaded_ = false;
};

}  // namespace voidlark
