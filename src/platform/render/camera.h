#pragma once

#include <memory>

#include "platform/render/render_texture.h"
#include "platform/render/view.h"
#include "platform/scene/component.h"

namespace voidlark {

/// Shows an upright box of the world on the screen or in a texture. It looks along z, and usually stands at z = -10.
class Camera : public Component {
 public:
  static void Describe(Type<Camera>& type);
  ~Camera() override;

  /// Half the height of the view, in world units.
  float size = 5;
  /// It does not see what is further along z than this.
  float far_plane = 1000;
  LayerMask layers = LayerMask::All();
  /// Cameras with a higher depth draw over the others.
  int depth = 0;
  /// Painted first.
  Color background{0, 0, 0, 0};
  /// Pixels of a texture that it makes for itself and draws into instead of the screen.
  Vec2 texture_size;

  /// Of the running cameras that draw on the screen, the one with the lowest depth. Empty if there is none.
  static Ref<Camera> Main();
  /// Those that are active and enabled.
  static const Chain<Camera>& Running();

  /// Null for the screen.
  const std::shared_ptr<RenderTexture>& target() const;
  void SetTarget(std::shared_ptr<RenderTexture> target);

  /// Width over height.
  float aspect() const { return surface_size().x / surface_size().y; }
  /// What it sees, in the world.
  Rect view() const { return ViewFrom(object().position()); }
  Rect ViewFrom(Vec2 center) const { return Rect::Around(center, Vec2(aspect(), 1) * (2 * size)); }
  bool Reaches(Layer layer, float z) const { return layers.Contains(layer) && z - object().position().z <= far_plane; }

  /// Screen points are pixels of the canvas (or of the target) from the top left, as the pointer's are.
  Vec2 WorldToScreen(Vec2 point) const;
  Vec2 ScreenToWorld(Vec2 point) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Vec2 surface_size() const { return target() ? target()->size() : CanvasSize(); }

  mutable std::shared_ptr<RenderTexture> target_;
  Chain<Camera>::Link link_;
};

}  // namespace voidlark
