/*
 * Converts shapes from the space of the current pose into target pixels and hands them to the
 * device with a texture and a blend. The constructor fixes how the view maps to pixels, and
 * `SetPose` combines that with a pose into an origin and two axes, which `ToPixels` applies to
 * each point. Pictures, slices and tiles all end in `DrawRegion`, while triangles go to the device
 * directly.
 */
#include "platform/render/painter.h"

#include "platform/render/graphics.h"

namespace voidlark {

Painter::Painter(Graphics& graphics, Rect view, Rect pixels)
    : graphics_(graphics), view_scale_(pixels.size() / view.size() * Vec2(1, -1)) {
  // Pixels count downwards, hence the negative y scale. A view of 16 by 9 on 1600 by 900 pixels
  // has scale (100, -100) and origin (0, 900), so (8, 9) lands on (800, 0). The origin must be set
  // before `SetPose` reads it.
  view_origin_ = Vec2(pixels.min.x, pixels.max.y) - view.min * view_scale_;
  SetPose({});
  graphics_.device.PushClip(pixels);
}

// Takes off the constructor's clip, so each `PushClip` must have had its `PopClip` by now.
Painter::~Painter() { graphics_.device.PopClip(); }

// Replaces the previous pose rather than adding to it. The view scale comes after the turn because
// it applies to the target's directions, not the object's.
void Painter::SetPose(const Pose& pose) {
  origin_ = view_origin_ + Vec2(pose.position) * view_scale_;
  x_axis_ = pose.axis * pose.scale.x * view_scale_;
  y_axis_ = Vec2(-pose.axis.y, pose.axis.x) * pose.scale.y * view_scale_;
}

void Painter::PushClip(Rect box) {
  // The full extent of the turned box: a unit box at 100 pixels a unit, turned by 45 degrees,
  // needs about 141 pixels each way.
  const Vec2 reach = glm::abs(x_axis_ * box.size().x) + glm::abs(y_axis_ * box.size().y);
  graphics_.device.PushClip(Rect::Around(ToPixels(box.center()), reach));
}

void Painter::PopClip() { graphics_.device.PopClip(); }

Vec2 Painter::Snapped(Vec2 point) const {
  const Vec2 scale(x_axis_.x, y_axis_.y);
  // The division below undoes `ToPixels` only while the axes are upright, and a zero scale cannot
  // be undone.
  if (x_axis_.y != 0 || scale.x == 0 || scale.y == 0) return point;
  return (glm::round(ToPixels(point)) - origin_) / scale;
}

GlyphCache& Painter::glyphs() const { return graphics_.glyphs; }

void Painter::DrawRegion(const Region& region, Rect box, Color top, Color bottom, Rect part, float lean) {
  if (!region.texture || (top.a <= 0 && bottom.a <= 0)) return;
  const Vec2 low = region.At(part.min), high = region.At(part.max);
  const Vertex corners[] = {{ToPixels({box.min.x + lean, box.max.y}), {low.x, high.y}, top},
                            {ToPixels({box.max.x + lean, box.max.y}), high, top},
                            {ToPixels({box.max.x, box.min.y}), {high.x, low.y}, bottom},
                            {ToPixels(box.min), low, bottom}};
  graphics_.device.Add(region.texture, blend_, corners);
}

// The atlas has a region for the empty picture too, so plain colour takes the same path as
// pictures.
void Painter::Fill(Rect box, Color color) { DrawRegion(graphics_.atlas.Of({}), box, color, color); }

void Painter::Draw(Picture picture, Rect box, Color tint, Rect part) {
  if (picture) DrawRegion(graphics_.atlas.Of(picture), box, tint, tint, part);
}

void Painter::Draw(const RenderTexture& texture, Rect box, Color tint, Rect part) {
  const Region whole = Region::Of(graphics_.device.TextureOf(texture), texture.size(), {}, texture.size());
  DrawRegion(whole, box, tint, tint, part);
}

void Painter::DrawSilhouette(Picture picture, Rect box, Color color) {
  if (picture) DrawRegion(graphics_.atlas.SilhouetteOf(picture), box, color, color);
}

void Painter::DrawSliced(Picture picture, Rect box, Color tint, float border_scale) {
  if (!picture.sliced()) return Draw(picture, box, tint);
  const Picture::Slices& slices = picture.slices();
  const Vec2 low(slices.left, slices.bottom), high(slices.right, slices.top);
  // Some of the middle always stays, or a gradient through it would turn into a seam.
  const Vec2 least = glm::min((low + high) * 1.25f, picture.size());
  // Borders of 20 and 20 on a picture 100 wide need at least 50, so a box 40 wide scales them by
  // 0.8 to 16 each and keeps 8 for the middle. A direction without borders sets no limit, thanks
  // to the tiny divisor.
  const Vec2 room = box.size() / glm::max(least, 1e-6f);
  // Both directions shrink alike, so that round corners stay round.
  const float scale = std::min({border_scale, room.x, room.y});
  if (scale <= 0) return;

  const Vec2 stops[] = {box.min, box.min + low * scale, box.max - high * scale, box.max};
  const Vec2 uvs[] = {Vec2(0), low / picture.size(), 1.f - high / picture.size(), Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect cell{{stops[x].x, stops[y].y}, {stops[x + 1].x, stops[y + 1].y}};
      // A picture without a border on some side has empty cells there.
      if (cell.size().x <= 0 || cell.size().y <= 0) continue;
      Draw(picture, cell, tint, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
    }
  }
}

void Painter::DrawTiled(Picture picture, Rect box, Color tint, Rect part) {
  if (part.size().x <= 0 || part.size().y <= 0) return;
  // Maps a point counted in pictures to the box. A part from 0.5 to 2.25 over a width of 7 makes
  // each picture 4 wide, drawn as pieces of 2, 4 and 1.
  const auto place = [&](Vec2 point) { return box.min + (point - part.min) / part.size() * box.size(); };
  for (int y = FloorToInt(part.min.y); y < CeilToInt(part.max.y); ++y) {
    for (int x = FloorToInt(part.min.x); x < CeilToInt(part.max.x); ++x) {
      const Vec2 tile(x, y), from = glm::max(tile, part.min), to = glm::min(tile + 1.f, part.max);
      Draw(picture, {place(from), place(to)}, tint, {from - tile, to - tile});
    }
  }
}

void Painter::DrawTriangles(Picture picture, std::span<const Vertex> vertices) {
  const Region& region = graphics_.atlas.Of(picture);
  const auto placed = [&](const Vertex& v) { return Vertex{ToPixels(v.position), region.At(v.uv), v.color}; };
  // Vertices left over after the last full triangle are ignored.
  for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
    const Vertex corners[] = {placed(vertices[i]), placed(vertices[i + 1]), placed(vertices[i + 2])};
    graphics_.device.Add(region.texture, blend_, corners);
  }
}

}  // namespace voidlark
