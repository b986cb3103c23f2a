// A pickup: it falls, and does its work when the ship touches it.
#pragma once

#include <string_view>
#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace voidlark {

class Player;

class MoveItem : public Component {
 public:
  static void Describe(Type<MoveItem>& type);

  /// Marks the power-ups of one offer, of which only one can be had.
  static constexpr std::string_view kOfferTag = "Survival";

  /// Takes a pickup from the pool and lets it fall. Gives nothing for an empty template.
  static Ref<SceneObject> Release(Ref<SceneObject> pickup, Vec3 start, Vec3 target);
  /// The object of the booster button with that name, if it is there.
  static Ref<SceneObject> findIcon(std::string_view name);

  Vec3 startPosition{}, targetPosition{};
  /// Units a second.
  float speed = 2;
  /// What it gives (see pickup_codes.h), and the amount, gem, stage or skin that goes with that.
  int valueItem = 0;
  int itemX = 0;
  /// The ship of a ship-and-skin pickup.
  int itemX_Ship = 0;
  /// Which gem it is, is drawn when it appears. Its first child shows the gem.
  bool isRanomGem = true;
  std::vector<Picture> gemIcons;
  Ref<SceneObject> EF_TakeItem;

  void OnTriggerEnter(Collider& other) override;

 private:
  void OnEnable() override;
  void Update() override;

  void ShowGem();
  void Apply(Player& player) const;
  void ApplyStage() const;
  void ApplyShipAndSkin(Player& player) const;

  int rndGem = 0;
  float startTime = 0;
};

}  // namespace voidlark
