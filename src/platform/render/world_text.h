#pragma once

#include <optional>
#include <string>

#include "platform/render/renderer.h"
#include "platform/render/text_layout.h"

namespace voidlark {

/// Rich text in the world, such as a prize on a wheel. `align` says which side of it lies on the object.
class WorldText : public Renderer {
 public:
  static void Describe(Type<WorldText>& type);

  std::string text;
  /// In canvas pixels, as is the outline.
  float size = 28;
  bool bold = true;
  bool rich = true;
  Align align = Align::Center;
  std::optional<Color> gradient;
  float outline = 0;
  Color outline_color{0, 0, 0, 1};

  void Draw(Painter& painter, const Pose& pose) const override;
  Rect BoundsAt(const Pose& pose) const override;

 private:
  const TextLayout& layout() const;

  mutable TextLayout layout_;
  mutable std::string laid_out_text_;
  mutable TextFormat laid_out_format_;
};

}  // namespace voidlark
