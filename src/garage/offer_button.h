#pragma once

#include <string>
#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace voidlark {

class Button;
class Text;
struct Offer;

/// A garage button that shows an offer: its price, the level that opens it, or "MAX". While the offer is not
/// available, a blocker lies over the button and takes the tap to explain why.
class OfferButton : public Component {
 public:
  static void Describe(Type<OfferButton>& type);

  Ref<Button> button;
  /// Its face while the offer is available, and while it is not.
  Picture buttonImage_true, buttonImage_false;
  Ref<SceneObject> blocker;
  /// One for each amount of the price, with an image and a text among its children.
  std::vector<Ref<SceneObject>> amounts;
  Ref<SceneObject> gate;
  Ref<Text> gateText, levelmaxText;
  /// How every amount but the first is written; "{}" is the number.
  std::string extraFormat = "{}";
  /// Writes thousands apart.
  bool grouped = false;

  void Show(const Offer& offer);
};

}  // namespace voidlark
