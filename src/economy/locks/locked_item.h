#pragma once

#include <string>
#include <vector>

#include "platform/content/bindings.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace voidlark {

class globalLockSystem;
class shipData;

/// One feature or garage item that the adventure opens.
struct lockedItem {
  static void Describe(Type<lockedItem>& type);

  /// One that contains "Loot" is the loot boxes'.
  std::string name;
  std::string messageHeader = "Header";
  std::string lockMessage;
  /// With "Gift" in it, the entry opens without a window.
  std::string unLockMessage;
  Picture unlockIcon;
  /// How many adventure levels open it.
  int finishedLevel = 0;

  /// Buttons that lie over the feature while it is closed.
  Ref<SceneObject> hideItem;
  std::vector<Ref<SceneObject>> hideItems;
  /// Shown once it is open. Without one, `sendMessage` is told instead, but only in the adventure.
  Ref<SceneObject> showItem;
  AuthoredEvent<bool> sendMessage;

  /// The item that it gates, and the gates of its steps: from level 1 on for power, from level 0 on for fire.
  Ref<shipData> garageData_;
  std::vector<int> powerUpdateFinishedLevel, fireUpdateFinishedLevel;

  /// The caption of the unlock window's action, and where `setup::chkLockSystemActionMessage` then leads.
  std::string buttonMessage, actionMessage;

  /// Closes or opens what it guards, by the profile.
  void initButton(globalLockSystem& locks);
  /// Whether the first win of that level announces it. The first level stands for gate 0, so gate 1 opens quietly.
  bool chkEvent(int level_index) const;
  /// Gates that have no step to go with are ignored.
  void WriteGarageGates(int completed, bool enabled) const;
};

/// Moves its object onto another as the scene loads, so that overlays and markers can be authored with the locks and
/// yet lie on buttons of any screen.
class AttachTo : public Component {
 public:
  static void Describe(Type<AttachTo>& type) { type.Field("target", &AttachTo::target).Required(); }

  Ref<SceneObject> target;

 private:
  void OnLoaded() override { object().SetParent(target, Keep::LocalPose); }
};

}  // namespace voidlark
