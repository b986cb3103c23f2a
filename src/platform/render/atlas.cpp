/*
 * Turns pictures into regions of textures, either one at a time when first asked for or all
 * together. `LoadAll` has `Decode` read the files on several threads, then places the results on
 * pages and uploads these on its own thread. Both ways end in `UploadPage`, which writes into the
 * `Region` inside `slots_` that a piece points to. A region without a texture counts as not loaded
 * yet.
 */
#include "platform/render/atlas.h"

#include <SDL_image.h>

#include <future>
#include <thread>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/render/shelves.h"

namespace voidlark {
namespace {

/// Around each picture, so that its neighbours do not bleed in even at a quarter of its size.
constexpr int kMargin = 4;
/// Backdrops are taller than this and keep textures of their own, with no margin and no mipmaps.
constexpr int kTallestShared = 1400;
constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kMissing{255, 0, 255, 255};

// Adds a margin on both sides and rounds up to a multiple of `kMargin`: 5 becomes 16, and 8 also
// becomes 16.
int WithMargins(int length) { return (length + 3 * kMargin - 1) / kMargin * kMargin; }

// Never empty: an unreadable file is logged and gives a magenta square, so a missing picture shows
// up instead of stopping the game.
Bitmap BitmapOf(Picture picture) {
  if (!picture) return Bitmap(kMargin, kMargin, kWhite);
  Bitmap bitmap = Bitmap::Load(Atlas::FileOf(picture));
  if (!bitmap.empty()) return bitmap;
  Log::Fault("Cannot read {}", Atlas::FileOf(picture).string());
  return Bitmap(kMargin, kMargin, kMissing);
}

}  // namespace

std::filesystem::path Atlas::FileOf(Picture picture) { return AssetFolder() / "art" / (picture.name() + ".png"); }

const Region& Atlas::Of(Picture picture) {
  Region& region = slots_[picture.index()].picture;
  if (!region.texture) UploadAlone(BitmapOf(picture), region);
  return region;
}

// `LoadAll` leaves out the silhouettes of backdrops, so those are made here even after it has run.
const Region& Atlas::SilhouetteOf(Picture picture) {
  Region& region = slots_[picture.index()].silhouette;
  if (!region.texture) UploadAlone(BitmapOf(picture).Silhouette(), region);
  return region;
}

std::vector<Atlas::Piece> Atlas::Decode(std::span<const Picture> pictures) {
  // Picture i owns places 2i and 2i + 1. With the vector at its full size from the start, the
  // workers can fill it without a lock.
  std::vector<Piece> pieces(2 * pictures.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t i = next++; i < pictures.size(); i = next++) {
      Slot& slot = slots_[pictures[i].index()];
      Bitmap bitmap = BitmapOf(pictures[i]);
      // Kept because the bitmap is moved away below.
      const int height = bitmap.height;
      if (height <= kTallestShared) pieces[2 * i + 1] = {bitmap.Silhouette(), &slot.silhouette};
      pieces[2 * i] = {std::move(bitmap), &slot.picture};
    }
  };
  IMG_Init(IMG_INIT_PNG);  // Not safe on several threads at once.
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  // Waits for the worker, and passes on an exception that it threw.
  for (auto& worker : workers) worker.get();
  // Only the unused silhouette places of backdrops are empty here.
  std::erase_if(pieces, [](const Piece& piece) { return piece.bitmap.empty(); });
  return pieces;
}

void Atlas::LoadAll() {
  if (std::exchange(all_loaded_, true)) return;
  std::vector<Picture> pictures = Picture::All();
  pictures.emplace_back();
  std::vector<Piece> pieces = Decode(pictures);
  // This also puts the backdrops last, after the shared pages.
  std::ranges::stable_sort(pieces, {}, [](const Piece& piece) { return piece.bitmap.height; });

  for (std::span<Piece> rest = pieces; !rest.empty();) {
    Shelves shelves(device_.page_size());
    size_t count = 0;
    for (; count < rest.size() && rest[count].bitmap.height <= kTallestShared; ++count) {
      const auto corner = shelves.Take(WithMargins(rest[count].bitmap.width), WithMargins(rest[count].bitmap.height));
      if (!corner) break;
      rest[count].corner = *corner;
    }
    // A backdrop at the front leaves the count at 0. Taking it alone keeps the loop moving.
    count = std::max<size_t>(count, 1);
    UploadPage(rest.first(count));
    rest = rest.subspan(count);
  }
}

void Atlas::UploadAlone(Bitmap bitmap, Region& region) {
  Piece piece{std::move(bitmap), &region};
  UploadPage({&piece, 1});
}

void Atlas::UploadPage(std::span<Piece> pieces) {
  if (Piece& first = pieces.front(); first.bitmap.height > kTallestShared) {
    const Vec2 size(first.bitmap.width, first.bitmap.height);
    *first.region = Region::Of(device_.Upload(std::move(first.bitmap), /*shrinkable=*/false), size, {}, size);
    return;
  }

  // The page is only as large as its pieces need: one 10 pixels wide at x = 16 takes 20 with
  // margins, so the page reaches 36.
  glm::ivec2 size(0);
  for (const Piece& piece : pieces) {
    size = glm::max(size, piece.corner + glm::ivec2(WithMargins(piece.bitmap.width), WithMargins(piece.bitmap.height)));
  }
  Bitmap page(size.x, size.y);
  for (const Piece& piece : pieces)
    page.Paste(piece.bitmap, piece.corner.x + kMargin, piece.corner.y + kMargin, kMargin);

  SDL_Texture* texture = device_.Upload(std::move(page), /*shrinkable=*/true);
  for (Piece& piece : pieces) {
    *piece.region = Region::Of(texture, size, piece.corner + kMargin, {piece.bitmap.width, piece.bitmap.height});
    piece.bitmap = {};
  }
}

}  // namespace voidlark
