// Shows the diamonds, gems and cards caught in this level, and keeps their counts for the result screens. It sits on
// "DropInventory".
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

class Text;

/// One icon of the inventory. It shows no number for a single pickup.
class UI_ItemID : public Component {
 public:
  static void Describe(Type<UI_ItemID>& type);

  Ref<Text> text;
  bool TextEnabled = false;

  void EnabledText(const std::string& value);
  void TextUpdate(const std::string& value);

 private:
  void Awake() override;
};

class InGameUiInventory : public Component {
 public:
  static void Describe(Type<InGameUiInventory>& type);
  static constexpr int kGemKinds = 10;

  /// The level's inventory, if it has one.
  static Ref<InGameUiInventory> OfLevel();

  Ref<SceneObject> InventoryPosition;
  Ref<UI_ItemID> diamondPrefab, droneCardPrefab, shieldCardPrefab;
  std::vector<Ref<UI_ItemID>> gemPrefabs;
  /// The running totals of survival and the quick battle.
  Ref<SceneObject> CoinValueText, DiamondValueText;

  /// These count pickups, whatever each was worth.
  int pickupDiamondNumber = 0, pickupDroneCardNumber = 0, pickupShieldCardNumber = 0;
  std::array<int, kGemKinds> pickupGemNumber{};
  bool haveGem = false;

  /// Counts one "diamond", "Gem" (of the kind `id`), "droneCard" or "shieldCard".
  void IncreaseItemQuantity(std::string_view itemName, int id);
  bool HoldsGemsOrDiamonds() const { return haveGem || pickupDiamondNumber > 0; }
  void HideElements() { SetElementsShown(false); }
  void ShowElements() { SetElementsShown(true); }

 private:
  void Start() override;
  void Count(int& number, Ref<UI_ItemID>& icon, Ref<UI_ItemID> prefab);
  void SetElementsShown(bool shown);

  /// Its own object, in the modes that show the running totals too.
  Ref<SceneObject> dropInventory;
  Ref<UI_ItemID> diamondIcon, droneIcon, shieldIcon;
  std::array<Ref<UI_ItemID>, kGemKinds> gemIconList;
};

}  // namespace voidlark
