#pragma once

#include <string>
#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace voidlark {

class Image;
class Text;

/// One ship as the home screen shows it.
struct ShowcaseShip {
  static void Describe(Type<ShowcaseShip>& type);

  /// Its `shipName`.
  std::string name;
  /// By skin level.
  std::vector<Picture> looks;
  Ref<SceneObject> flames;
};

/// Puts the player's own things on the home screen: the ship last chosen in the garage, and the level that comes next.
class HomeShowcase : public Component {
 public:
  static void Describe(Type<HomeShowcase>& type);

  std::vector<ShowcaseShip> ships;
  Ref<Image> hull;
  Ref<Text> ship_name;
  Ref<Text> next_level;
  int level_count = 1;

 private:
  void OnEnable() override;
  /// The garage also remembers a ship that was only looked at; the first one stands in for it.
  const ShowcaseShip& ChosenShip() const;
};

}  // namespace voidlark
