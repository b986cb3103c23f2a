#pragma once

#include <array>
#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace voidlark {

class Image;

/// A rail of up to three buttons beside the ship, which closes up as they come and go.
class MenuSidePanel : public Component {
 public:
  static void Describe(Type<MenuSidePanel>& type);

  Ref<Image> backgroundImage;
  /// For one, two and three buttons.
  std::array<Picture, 3> backgrounds;
  std::vector<Ref<SceneObject>> buttons;
  /// The heights of one, two and three buttons.
  std::vector<float> slotPosiotions1, slotPosiotions2, slotPosiotions3;

 private:
  void Update() override;
};

}  // namespace voidlark
