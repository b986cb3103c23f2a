// How a garage window draws its selected item.
#include "foundation/balances.h"
#include "garage/garage_setup.h"
#include "garage/offer_button.h"
#include "garage/offers.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ship/game_skills.h"
#include "ship/ship_data.h"
#include "ship/skin.h"
#include "ship/stages/player_stage_indicator.h"

namespace voidlark {
namespace {

std::string Stat(std::string_view name, const std::string& value) {
  return fmt::format("{} <color=#eaf2ff><b>{}</b></color>", name, value);
}

// Shields and drones take their figures from the shared skills, a ship from its own record.
// Without the skills the text is empty, even for a ship.
std::string StatsOf(const shipData& item) {
  const Ref<gameSkills> skills = gameSkills::Instance;
  if (!skills) return {};
  const auto lasts = [](float seconds) { return Stat("Lasts", fmt::format("{:.0f} s", seconds)); };
  if (item.isShield) {
    return lasts(skills->actual_Shield_ActiveTime) + "      " +
           Stat("Recharges in", fmt::format("{:.0f} s", skills->actual_Shield_Delay_Time));
  }
  if (item.isDrone) return lasts(skills->actualDroneLife);
  // The stored rate is the time between two shots, so it is inverted for display: 0.25 becomes
  // 4.0/s.
  return Stat("Damage", fmt::format("{:.1f}", item.sumDamage)) + "      " +
         Stat("Fire rate", fmt::format("{:.1f}/s", 1 / item.bullet_Fire_Rate));
}

// A table without a step to buy has a top of 0 or less, which counts as a full bar and avoids
// dividing by zero. Level 3 of 12 fills 0.25.
float Share(int level, int top) { return top > 0 ? static_cast<float>(level) / static_cast<float>(top) : 1; }

}  // namespace

void garageSetup::RefreshView() {
  if (shipsData.empty()) return;
  Item().Enable();
  ShowModel();
  printShipName->text = Item().shipName;
  if (shipCount) shipCount->text = std::to_string(selectShip + 1);

  // The count of 0 plays no part: the amount only serves to look up the key and icon of the
  // balance shown beside the item. The gem index matters for gems alone.
  const Amount special{isDrone    ? Resource::DroneCards
                       : isShield ? Resource::ShieldCards
                                  : Resource::Gems,
                       0, Item().shipID};
  playerGem->text = std::to_string(Balances::Of(special.key()));
  playerGemIcon->image = Picture::Named(special.icon());

  // The skin window ends here, since skinSelectorSetup draws its own texts and buttons in place of
  // those below.
  if (isSkin) return skinSelectorSetup();
  blurb->text = blurbs.at(selectShip);
  stats->text = StatsOf(Item());
  ShowOwnership();
  ButtonCheck();
  if (ListsShips()) getShield();
}

void garageSetup::ShowModel() {
  // This is a reference into the list, so assigning the new copy also stores it, and the next
  // showing reuses it.
  Ref<SceneObject>& model = shipsClone.at(selectShip);
  if (!model)
    model =
        Instantiate(ships[selectShip], {.parent = parentShip, .local_position = ships[selectShip]->local_position()});
  for (const Ref<SceneObject>& each : shipsClone) SetActiveIfPresent(each, each == model);
  if (!ListsShips()) return;
  // A stored skin beyond the model's children falls back to the last one: with 3 children, skin 5
  // shows child 2.
  const int worn = std::clamp(getSkin(), 0, model->child_count() - 1);
  for (int skin = 0; skin < model->child_count(); ++skin) model->child(skin)->SetActive(skin == worn);
  // The window opens before the game state names the garage, so the model's own enabling cannot be relied on.
  if (const Ref<PlayerStageIndicator> shown = model->GetComponentInChildren<PlayerStageIndicator>()) {
    shown->ShowOwnedStage();
  }
}

void garageSetup::ShowOwnership() {
  const bool owned = Item().isBuy;
  const Offer offer = ItemOffer(Item());
  for (const Ref<SceneObject>& part : {shipPropertiesPanel, skinAddIcon, shieldAddIcon})
    SetActiveIfPresent(part, owned);
  lockIcon->SetActive(!owned);
  // An owned item is sold out with no gate, so both panels are hidden. Otherwise a gate shows the
  // lock panel, and no gate shows the buy panel.
  buyShipPanel->SetActive(offer.open());
  buyShipButton->Show(offer);
  lockBuyShipPanel->SetActive(offer.gate != 0);
  lockBuyShipPanelLevelPrint->text = fmt::format("Level {}", offer.gate);
  for (size_t i = 0; i < pageLocks.size(); ++i) {
    // Ownership comes from the stored key here, because RefreshView enables the record of the
    // selected item only.
    pageLocks[i]->SetActive(!shipsData[i]->fixBuyedShip && !Prefs::HasKey(keys::Owned(shipsData[i]->shipName)));
  }
}

void garageSetup::ButtonCheck() {
  const shipData& item = Item();
  powerLevel->text = fmt::format("{}/{}", item.Level(), TopLevel(item));
  powerSliderValue->fill = Share(item.Level(), TopLevel(item));
  powerButton->Show(PowerOffer(item));
  if (!ListsShips()) return;

  // Fire levels count from 0 but are shown from 1: level 2 in a table of 6 entries reads 3/6,
  // while the bar fills to 2/5.
  fireLevelText->text = fmt::format("{}/{}", item.fireLevel + 1, TopFireLevel(item) + 1);
  fireSliderValue->fill = Share(item.fireLevel, TopFireLevel(item));
  fireLevelButton->Show(FireOffer(item));
  refreshShipState();
}

void garageSetup::refreshShipState() {
  // Stages count from 0, and a negative number means none. At -1 the label offers Stage 1 and no
  // icon is lit; at 0 it offers Stage 2 and one icon is lit.
  const int stage = Item().shipStage;
  const Offer offer = StageOffer(Item(), maxStageCnt);
  actualStageButton->Show(offer);
  // The label names the stage on offer, not the one that the ship has.
  actualStageCnt->text = offer.sold_out ? "MAX" : fmt::format("Stage {}", stage + 2);
  for (int i = 0; i < std::ssize(shipStageIcons); ++i) shipStageIcons[i]->SetActive(i <= stage);
  isActiveStage = stage >= 0;
  SetActiveIfPresent(stagePFX, isActiveStage);
}

void garageSetup::skinSelectorSetup() {
  for (int i = 0; i < std::ssize(ships); ++i) {
    // Each skin needs its own padlock and picture on the carousel, as a missing one makes the
    // checked access throw.
    pageLocks.at(i)->SetActive(!SkinAt(i).garageSkinSetup.isBuy);
    skinIcons.at(i)->image = SkinAt(i).object().FindChild("Model/Hull")->GetComponent<Sprite>()->image;
  }
  const Skin& skin = SkinAt(shipSkin);
  const garageData& sale = skin.garageSkinSetup;
  printSkinName->text = skin.displayName;
  // Unless both messages are filled, the first goes to the middle label and the other two are
  // blanked, so no text of the previous skin stays behind.
  const bool two_lines = !sale.infoMessage1.empty() && !sale.infoMessage2.empty();
  infoMessage1->text = two_lines ? sale.infoMessage1 : "";
  infoMessage2->text = two_lines ? sale.infoMessage2 : "";
  infoMessageMiddle->text = two_lines ? "" : sale.infoMessage1;

  const Offer offer = SkinOffer(sale, skinnedShip);
  const bool worn = getSkin() == shipSkin;
  unlockSkinButton->Show(offer);
  // A skin that is neither owned nor for sale counts as sold out, so it shows no buy button, and
  // the two lines below hide the other controls as well.
  unlockSkinButton->object().SetActive(!offer.sold_out);
  useButton->SetActive(sale.isBuy && !worn);
  skinDisable->SetActive(sale.isBuy && worn);
}

Skin& garageSetup::SkinAt(int skin) const {
  // In the skin window each entry of shipsData is the same record, so the result does not depend
  // on the item selected.
  Skin& found = *Item().skins.at(0).GetSkin(skin);
  found.refreshGarageData();
  return found;
}

}  // namespace voidlark
