// Small lives for sprites: frames, flicker and random looks.
#pragma once

#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace voidlark {

class Sprite;

/// Loops its sprite through a list of pictures.
class SpriteAnimation : public Component {
 public:
  static void Describe(Type<SpriteAnimation>& type);

  std::vector<Picture> frames;
  float fps = 30;

 private:
  void Start() override;
  void NextFrame();

  size_t frameIndex = 0;
};

/// Jitters its sprite's place and brightness, like a flame.
class randomPos : public Component {
 public:
  static void Describe(Type<randomPos>& type);

  /// Frames between two changes.
  int updateStep = 2;
  float xOffset = 0.1f, yOffset = 0.1f, alphaOffset = 0.2f;

 private:
  void Start() override;
  void LateUpdate() override;

  Ref<Sprite> sprite_;
  Vec3 rest_position_{};
  Color rest_color_;
};

struct ScaleData {
  static void Describe(Type<ScaleData>& type);

  float min = 1, max = 1;
};

/// Gives a bullet a random picture, colour or size, and can cycle its colours and make it grow.
class RandomBulletSetting : public Component {
 public:
  static void Describe(Type<RandomBulletSetting>& type);

  bool sprite = false, color = false, oneTimeScale = false, animationScale = false, colorAnimation = false;
  std::vector<Picture> sprites;
  std::vector<Color> colors, animColors;
  ScaleData scaleValue;
  /// Their product is the growth per second.
  float speedUp = 1;
  Vec2 scaleMultiply{};
  float fps = 30;

 private:
  void OnEnable() override;
  void OnDisable() override { CancelInvoke(); }
  void Update() override;
  void NextFrame();

  Ref<Sprite> sr;
  size_t frameIndex = 0;
};

}  // namespace voidlark
