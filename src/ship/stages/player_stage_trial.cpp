// The button of a ship's trial flight that walks through its three stages.
#include "platform/ui/text.h"
#include "ship/player.h"
#include "ship/ship_data.h"

namespace voidlark {

void Player::TryShip_stageUpgrade(Ref<SceneObject> label) {
  const Ref<shipData> ship = ActiveRecord();
  if (!ship || !shipData::IsStage(tryStage + 1)) return;
  // The running stage ends now; waitedStageChange starts the next one 0.2 s later, by which time
  // tryStage has been raised.
  ship->DeactivateStage();
  Invoke(&Player::waitedStageChange, 0.2f);
  ++tryStage;
  if (!shipData::IsStage(tryStage + 1)) SetActiveIfPresent(Find("stageUpdate"), false);
  // Names the step after this one: once tryStage has gone from 0 to 1, the label reads "Stage 3
  // upgrade".
  label->GetComponent<Text>()->text = fmt::format("Stage {} upgrade", tryStage + 2);
}

void Player::waitedStageChange() {
  for (const Ref<SceneObject>& display : showStageUI) SetActiveIfPresent(display, true);
  const Ref<shipData> ship = ActiveRecord();
  ship->CancelInvoke(&shipData::deactivatedStage);
  // Set first, because activateStage takes its stage from shipStage.
  ship->shipStage = tryStage;
  ship->activateStage();
}

}  // namespace voidlark
