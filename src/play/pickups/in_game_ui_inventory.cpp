/*
 * Turns each reported pickup into a count and an icon. IncreaseItemQuantity picks the counter,
 * icon and prefab that belong to a name and hands them to Count, which creates the icon on the
 * first pickup and updates its number from the second. Start prepares the running totals in
 * EndlessScene only, and the dropInventory it sets there also decides whose children are hidden
 * and shown later.
 */
#include "play/pickups/in_game_ui_inventory.h"

#include "foundation/game_state.h"
#include "foundation/index_check.h"
#include "platform/core/lists.h"
#include "platform/scene/if_present.h"
#include "platform/ui/text.h"

namespace voidlark {

void UI_ItemID::Describe(Type<UI_ItemID>& type) { type.Field("text", &UI_ItemID::text).Required(); }

void UI_ItemID::Awake() { text->SetEnabled(TextEnabled); }

void UI_ItemID::EnabledText(const std::string& value) {
  // The flag is kept beside the text's own state, so an Awake that runs after this call leaves the
  // number visible.
  TextEnabled = true;
  text->SetEnabled(true);
  TextUpdate(value);
}

void UI_ItemID::TextUpdate(const std::string& value) { text->text = value; }

void InGameUiInventory::Describe(Type<InGameUiInventory>& type) {
  type.Field("InventoryPosition", &InGameUiInventory::InventoryPosition);
  type.Field("diamondPrefab", &InGameUiInventory::diamondPrefab);
  type.Field("droneCardPrefab", &InGameUiInventory::droneCardPrefab);
  type.Field("shieldCardPrefab", &InGameUiInventory::shieldCardPrefab);
  type.Field("gemPrefabs", &InGameUiInventory::gemPrefabs);
  type.Field("CoinValueText", &InGameUiInventory::CoinValueText);
  type.Field("DiamondValueText", &InGameUiInventory::DiamondValueText);
}

Ref<InGameUiInventory> InGameUiInventory::OfLevel() { return FindComponent<InGameUiInventory>("DropInventory"); }

void InGameUiInventory::Start() {
  if (!GameStateIs(GameState::EndlessScene)) return;
  dropInventory = object();
  for (const Ref<SceneObject>& total : {CoinValueText, DiamondValueText}) {
    if (!total) continue;
    total->SetActive(true);
    total->GetComponentInChildren<Text>()->text = "0";
  }
}

void InGameUiInventory::IncreaseItemQuantity(std::string_view itemName, int id) {
  if (itemName == "diamond") {
    // Survival and the quick battle pay diamonds out as they are caught.
    if (!GameStateIs(GameState::EndlessScene)) Count(pickupDiamondNumber, diamondIcon, diamondPrefab);
  } else if (itemName == "Gem") {
    // A kind outside the array is not counted and leaves haveGem as it was. A kind without a
    // prefab is still counted, only without an icon.
    if (!CheckIndex(pickupGemNumber, id, "pickupGemNumber")) return;
    haveGem = true;
    Count(pickupGemNumber[id], gemIconList[id], ItemOrEmpty(gemPrefabs, id));
  } else if (itemName == "droneCard") {
    Count(pickupDroneCardNumber, droneIcon, droneCardPrefab);
  } else if (itemName == "shieldCard") {
    Count(pickupShieldCardNumber, shieldIcon, shieldCardPrefab);
  }
}

// Takes the number and the icon by reference, so one routine serves all kinds. The first pickup
// makes the icon and writes no number; the second writes "2" into it.
void InGameUiInventory::Count(int& number, Ref<UI_ItemID>& icon, Ref<UI_ItemID> prefab) {
  ++number;
  if (icon) {
    icon->EnabledText(std::to_string(number));
  } else if (prefab) {
    icon = Instantiate(prefab, {.parent = InventoryPosition});
  }
}

void InGameUiInventory::SetElementsShown(bool shown) {
  const Ref<SceneObject> holder = dropInventory ? dropInventory : InventoryPosition;
  if (!holder) return;
  // Only the children are switched, so the holder itself stays active and can show them again.
  for (const Ref<SceneObject>& element : holder->children()) element->SetActive(shown);
}

}  // namespace voidlark
