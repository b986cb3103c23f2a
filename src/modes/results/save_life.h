#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

class Image;
class Text;

/// The offer to continue a lost level once, for a video or a diamond. When its countdown runs out, the level is lost.
class saveLife : public Component {
 public:
  static void Describe(Type<saveLife>& type);

  static constexpr int kDiamondPrice = 1;

  /// Real seconds to decide in; they stand still during a video.
  int Timer = 7;
  Ref<Text> counterPrint;
  /// Empties as the time runs out.
  Ref<Image> dial;
  Ref<SceneObject> adButton, diamondButton;
  Ref<Text> diamondPriceText;
  std::vector<Ref<SceneObject>> hideObjects;
  Ref<SceneObject> loseScreen;

  /// Shows the video button, or without a video the diamond's.
  void OfferPayment();
  void UseDiamond();
  /// Gives the level up, as when the time runs out.
  void end();
  /// Goes straight to `loseScreen`.
  void close();
  void soundClick();
  void setHidedObjects(bool value);
  void decCounter();

 private:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  float startTime = 0;
  /// Seconds left.
  int actualTime = 0;
};

}  // namespace voidlark
