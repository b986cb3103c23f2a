/*
 * Applies the number of completed adventure levels to one locked entry. initButton writes the
 * garage gates, wires the overlays to the information window and then shows or hides the feature.
 * chkEvent is the separate test that decides whether a win is announced. When the lock system is
 * switched off, all gates become 0 and the entry opens.
 */
#include "economy/locks/locked_item.h"

#include "economy/global_lock_system.h"
#include "menus/setup.h"
#include "platform/ui/button.h"
#include "ship/ship_data.h"

namespace voidlark {
namespace {

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// A gate that is still unmet is written as its level, and one that is met as 0. With `first` 1,
// gates 3 and 6 and four completed levels, step 1 gets 0 and step 2 gets 6.
template <class Step>
void WriteGates(std::vector<Step>& table, size_t first, const std::vector<int>& gates, int completed, bool enabled) {
  for (size_t i = 0; i < gates.size() && first + i < table.size(); ++i) {
    table[first + i].finishedLevel = enabled && completed < gates[i] ? gates[i] : 0;
  }
}

}  // namespace

void lockedItem::Describe(Type<lockedItem>& type) {
  type.Field("name", &lockedItem::name);
  type.Field("messageHeader", &lockedItem::messageHeader);
  type.Field("lockMessage", &lockedItem::lockMessage);
  type.Field("unLockMessage", &lockedItem::unLockMessage);
  type.Field("unlockIcon", &lockedItem::unlockIcon);
  type.Field("finishedLevel", &lockedItem::finishedLevel);
  type.Field("hideItem", &lockedItem::hideItem);
  type.Field("hideItems", &lockedItem::hideItems);
  type.Field("showItem", &lockedItem::showItem);
  type.Field("sendMessage", &lockedItem::sendMessage);
  type.Field("garageData_", &lockedItem::garageData_);
  type.Field("powerUpdateFinishedLevel", &lockedItem::powerUpdateFinishedLevel);
  type.Field("fireUpdateFinishedLevel", &lockedItem::fireUpdateFinishedLevel);
  type.Field("buttonMessage", &lockedItem::buttonMessage);
  type.Field("actionMessage", &lockedItem::actionMessage);
}

void lockedItem::WriteGarageGates(int completed, bool enabled) const {
  if (!garageData_) return;
  // The item's own gate is written as it stands, whether met or not, unlike the gates of its
  // steps.
  garageData_->finishedLevel = enabled ? finishedLevel : 0;
  WriteGates(garageData_->powerUpdateCurrency, 1, powerUpdateFinishedLevel, completed, enabled);
  WriteGates(garageData_->fireUpdateCurrency, 0, fireUpdateFinishedLevel, completed, enabled);
}

void lockedItem::initButton(globalLockSystem& locks) {
  const int completed = Balances::Of(keys::kLevelCompleted);
  const bool enabled = locks.isEnabledLockSystem;
  // With the gate at 0, the gift check below passes even for a new profile.
  if (!enabled) finishedLevel = 0;
  WriteGarageGates(completed, enabled);
  // The key is written only if it does not exist yet, so a value already stored there is not set
  // back to 1.
  if (completed >= finishedLevel && Contains(actionMessage, "activatedGift") && !Prefs::HasKey(keys::kGiftActive)) {
    Balances::Set(keys::kGiftActive, 1);
  }

  // Gate 0 too waits for the first win.
  const bool open = !enabled || completed >= std::max(finishedLevel, 1);
  // The single overlay joins a copy of the list, so both are treated alike and empty references
  // are skipped. Each overlay needs a Button.
  std::vector<Ref<SceneObject>> overlays = hideItems;
  overlays.push_back(hideItem);
  for (const Ref<SceneObject>& overlay : overlays) {
    if (!overlay) continue;
    // The texts are copied into the handler, so it does not depend on this entry when it runs.
    overlay->GetComponent<Button>()->click.Subscribe(&locks, [&locks, header = messageHeader, message = lockMessage] {
      setup::soundClick();
      locks.setwin(header, message);
    });
    if (open) overlay->SetActive(false);
  }

  // The feature is hidden first, and an entry that is open shows it again below. Without an object
  // to show, the listeners are told false instead.
  if (Contains(actionMessage, "activatedDailyChalange") && !showItem) {
    if (setup::instance) showItem = setup::instance->dailyChallangeObject;
    showItem ? showItem->SetActive(false) : sendMessage(false);
  }
  if (!open) return;
  if (showItem) {
    showItem->SetActive(true);
  } else if (GameStateIs(GameState::AdventureScene)) {
    sendMessage(true);
  }
}

bool lockedItem::chkEvent(int level_index) const {
  // Level index 4 is the fifth level and matches gate 5, while index 0 matches gate 0.
  return !Contains(unLockMessage, "Gift") && finishedLevel == (level_index == 0 ? 0 : level_index + 1);
}

}  // namespace voidlark
