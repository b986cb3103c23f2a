// What makes the garage's pictures and models look like the player's own.
#pragma once

#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace voidlark {

class Image;
class shipData;

/// Shows a ship in the skin that it wears.
class getSkinIcons : public Component {
 public:
  static void Describe(Type<getSkinIcons>& type);

  Ref<voidlark::shipData> shipData;
  /// By skin.
  std::vector<Picture> ships;
  Ref<Image> changeIcon;

  int SkinIndex() const;

 private:
  void OnEnable() override;
};

/// A model's pair of guns. Its shots are only pictures, which fly and expire by themselves.
class GunShot_ship2_Menu : public Component {
 public:
  static void Describe(Type<GunShot_ship2_Menu>& type);

  Ref<SceneObject> bullet;
  /// The muzzles, which are also their flashes.
  Ref<SceneObject> lPos, rPos;

  void Shoot();
  void fireIconDis();

 private:
  void OnEnable() override { fireIconDis(); }
  void OnDisable() override { CancelInvoke(); }
};

}  // namespace voidlark
