#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

class Button;
class Text;

/// The trimmings of the main menu: its music, the swarm in the distance, the endless mode's lock and the vibration
/// switch. Every reference is optional.
class DecoInMain : public Component {
 public:
  /// 1 while a hit vibrates the device. It is not stored: each main menu switches it back on.
  static inline int CheckVibrate = 1;

  static void Describe(Type<DecoInMain>& type);

  std::vector<Ref<SceneObject>> enemy_deco;
  Ref<Button> EndlessBtn;
  /// The lock over the endless button.
  Ref<SceneObject> UnlockGameObj;
  Ref<SceneObject> SpinWheelObj;
  Ref<Text> GoldText;
  Ref<SceneObject> VibrateOnObj, VibrateOffObj;

  void OpenSpinWheel();
  void CloseSpinWheel();
  void ShowLB();
  void QuitGame();
  void VibrateOn() { SetVibration(true); }
  void VibrateOff() { SetVibration(false); }

  /// Shows the decorations one by one, from that one on.
  Routine corotineindex(int index);
  void RevealDecorations() { StartRoutine(corotineindex(0)); }

 private:
  void Start() override;
  void Update() override;
  void SetVibration(bool on);
  void ShowVibration();

  int checklevelUnlock = 0;
};

}  // namespace voidlark
