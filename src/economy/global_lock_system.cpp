/*
 * Runs the two lock windows and hands the profile's progress to each locked entry. OnEnable makes
 * the newest lock system the shared instance and finds the loot box overlay, and Start then lets
 * every entry close or open what it guards. After an adventure win, chkAction compares the entries
 * with the level just played and fills the unlock window through Announce. That window is left
 * through chkLockSystemActionMessage or closeNaviWin, which share the flag leaving_. The
 * information window is filled by setwin, on which garageLockInfo and missingResources build.
 */
#include "economy/global_lock_system.h"

#include "economy/wheels/win_wheel_control.h"
#include "foundation/audio/fx_sound.h"
#include "foundation/loading_screen.h"
#include "menus/setup.h"
#include "modes/results/victory.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/level_manager_base.h"

namespace voidlark {
namespace {

constexpr int kCoinKind = 0, kDiamondKind = 1;
// Child indices start at 0, so this is the third child, and the loot box needs at least three for
// the overlay to be found.
constexpr int kLootBoxOverlayChild = 2;
constexpr float kConfirmSeconds = 0.25f;

}  // namespace

void globalLockSystem::Describe(Type<globalLockSystem>& type) {
  type.Field("isEnabledLockSystem", &globalLockSystem::isEnabledLockSystem);
  type.Field("closedButtons", &globalLockSystem::closedButtons);
  type.Field("winObject", &globalLockSystem::winObject).Required();
  type.Field("buttonHeader_print", &globalLockSystem::buttonHeader_print).Required();
  type.Field("message_print", &globalLockSystem::message_print).Required();
  type.Field("resourceButton", &globalLockSystem::resourceButton).Required();
  type.Field("unLockWinObject", &globalLockSystem::unLockWinObject).Required();
  type.Field("winUnlockIconObject", &globalLockSystem::winUnlockIconObject).Required();
  type.Field("unlochButtonHeader_print", &globalLockSystem::unlochButtonHeader_print).Required();
  type.Field("unlockMessage_print", &globalLockSystem::unlockMessage_print).Required();
  type.Field("buttonMessage_print", &globalLockSystem::buttonMessage_print).Required();
  type.Field("showItems", &globalLockSystem::showItems);
  type.Field("hideItems", &globalLockSystem::hideItems);
  type.Field("bg_button", &globalLockSystem::bg_button).Required();
  type.Method("chkLockSystemActionMessage", &globalLockSystem::chkLockSystemActionMessage);
  type.Method("closeNaviWin", &globalLockSystem::closeNaviWin);
}

void globalLockSystem::OnEnable() {
  if (!instance) {
    // The first system stores its authored flag in the static. A later one ignores its own and
    // copies the static, so the setting carries over from scene to scene.
    persistentLockEnabled = isEnabledLockSystem;
  } else if (instance.get() != this) {
    Destroy(instance->object());
    isEnabledLockSystem = persistentLockEnabled;
  }
  instance = this;
  searchLootboxLockButton();
  resourceButton->object().SetActive(false);
}

// On the map, the loot box is the one that came along from the main menu.
void globalLockSystem::searchLootboxLockButton() {
  if (!GameStateIs(GameState::AdventureScene) || !setup::instance) return;
  const Ref<SceneObject> loot_box = setup::instance->lootBoxObject;
  if (!loot_box || loot_box->child_count() <= kLootBoxOverlayChild) return;
  const Ref<SceneObject> overlay = loot_box->child(kLootBoxOverlayChild);
  if (!overlay->GetComponent<Button>()) return;
  for (lockedItem& entry : closedButtons) {
    // The overlay becomes the entry's hideItem, which initButton then gives a click handler and
    // hides once the entry is open.
    if (entry.name.find("Loot") != std::string::npos) entry.hideItem = overlay;
  }
}

void globalLockSystem::Start() {
  for (lockedItem& entry : closedButtons) entry.initButton(*this);
}

bool globalLockSystem::chkAction() {
  if (!GameStateIs(GameState::AdventureScene) || InQuickBattle()) return false;
  // A level whose stored value is no longer 0 announces nothing, so replaying it does not bring
  // the window back.
  if (Balances::Of(setup::adventure_levelValue) != 0) return false;
  int hit = 0;
  for (const lockedItem& entry : closedButtons) {
    if (!entry.chkEvent(setup::adventure_lastIndex)) continue;
    // Each hit fills the same window again, so with two hits the texts, icon and action of the
    // second replace those of the first.
    Announce(entry);
    ++hit;
  }
  if (hit > 0) Log::Info("Hit: {}", hit);
  return hit > 0;
}

void globalLockSystem::Announce(const lockedItem& entry) {
  if (winWheelControl::instance) SetActiveIfPresent(winWheelControl::instance->winWheel, false);
  // The loading covers are switched off along with the wheel, so that they do not lie over the
  // window.
  for (const Ref<LoadingScreen>& cover : FindAllOfType<LoadingScreen>()) cover->object().SetActive(false);
  setUnlockWin(entry.messageHeader, entry.unLockMessage);
  winUnlockIconObject->image = entry.unlockIcon;
  const bool with_action = !entry.buttonMessage.empty();
  initWinType(with_action);
  buttonMessage_print->text = entry.buttonMessage;
  // The action is kept in a static of setup until waitedCheck hands over to setup. An entry
  // without a caption clears it, so no action of an earlier entry is left behind.
  setup::lockSystemActionMessage = with_action ? entry.actionMessage : "";
}

void globalLockSystem::setUnlockWin(const std::string& header, const std::string& message) {
  unlochButtonHeader_print->text = header;
  unlockMessage_print->text = message;
  winObject->SetActive(false);
  unLockWinObject->SetActive(true);
  FXSound::unLockWin();
}

void globalLockSystem::initWinType(bool with_action) {
  for (const Ref<SceneObject>& part : showItems) part->SetActive(with_action);
  for (const Ref<SceneObject>& part : hideItems) part->SetActive(!with_action);
  // With an action, the background button is off and the player has to choose one of the shown
  // parts.
  bg_button->SetEnabled(!with_action);
}

void globalLockSystem::chkLockSystemActionMessage() {
  // The flag is set by whichever way out is taken first and is not reset, so a double tap or a tap
  // on the other way out does nothing.
  if (std::exchange(leaving_, true)) return;
  setup::soundClick();
  // This marks the way back as still open. waitedCheck reads it after the action has run, and if
  // it is still true, it goes back through Victory.
  setup::backMain = true;
  // The way on leads past the map, which would have stored this.
  Balances::Set(keys::kLevelCompleted, std::max(Balances::Of(keys::kLevelCompleted), setup::adventure_lastIndex + 1));
  Invoke(&globalLockSystem::waitedCheck, kConfirmSeconds);
}

void globalLockSystem::waitedCheck() {
  if (setup::instance) setup::instance->chkLockSystemActionMessage();
  // An action that has nowhere to lead must not leave the player here.
  if (std::exchange(setup::backMain, false)) victoryBackMenu();
}

void globalLockSystem::closeNaviWin() {
  if (std::exchange(leaving_, true)) return;
  setup::soundClick();
  setup::lockSystemActionMessage.clear();
  victoryBackMenu();
}

void globalLockSystem::victoryBackMenu() {
  if (!Victory::instance) return;
  // What follows goes through the static Victory::instance and touches no member of this object.
  Destroy(object());
  Victory::instance->victoryBackMenu();
}

void globalLockSystem::setwin(const std::string& header, const std::string& message) {
  buttonHeader_print->text = header;
  message_print->text = message;
  // The shop button is hidden by default. missingResources therefore has to call setwin first and
  // show the button afterwards.
  resourceButton->object().SetActive(false);
  winObject->SetActive(true);
  unLockWinObject->SetActive(false);
}

void globalLockSystem::garageLockInfo(const std::string& header, int level) {
  setwin(header, fmt::format("Finish level {}\n\n in Adventure mode", level));
}

void globalLockSystem::missingResources(const std::string& header, int kind) {
  setwin(header, "Not enough resources for upgrade. Would you like to add some more?");
  if (kind != kCoinKind && kind != kDiamondKind) return;
  resourceButton->object().SetActive(true);
  // Handlers add up on the button. Without clearing, a call for coins followed by one for diamonds
  // would leave both shops on one tap.
  resourceButton->click.Clear();
  // The kind is captured by value because the handler runs long after this call has returned.
  resourceButton->click.Subscribe(this, [kind] {
    if (setup::instance) kind == kCoinKind ? setup::instance->setCoinShop() : setup::instance->setDiamondShop();
  });
}

}  // namespace voidlark
