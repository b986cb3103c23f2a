#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

class shipData;
class Text;
class TextInput;

/// The profile screen: the pilot's name, their records, and which ships, drones and shields they own.
class profileControl : public Component {
 public:
  static inline Ref<profileControl> instance;

  static void Describe(Type<profileControl>& type);

  bool isOpenScreen = false;
  /// Each item's cover, shown while it is not owned.
  std::vector<Ref<SceneObject>> shipsMask, dronesMask, shieldMask;
  std::vector<Ref<shipData>> shipsData, dronesData, shieldsData;
  Ref<Text> adv_FinishedLevelPrint, adv_StarsPrint, survival_WaveCountPrint, boss_levelsPrint, endless_levelsPrint,
      pvp_ExperiencePrint;
  Ref<Text> namePrint;
  Ref<TextInput> inputField;

  /// Publishes it and redraws it, shown or not.
  void Refresh();
  void getLevelsValue();
  void setOpenScreen(bool open);

 private:
  void OnEnable() override { Refresh(); }
  void Start() override;
  void OnDisable() override;
};

}  // namespace voidlark
