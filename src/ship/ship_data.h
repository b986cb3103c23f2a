#pragma once

#include <string>
#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/component.h"
#include "ship/prices.h"
#include "ship/skin_tree.h"
#include "ship/stages/stage_panel.h"
#include "ship/weapons/weapon_level_source.h"

namespace voidlark {

class Skin;

/// One ship, drone or shield that the player can own: its authored values and prices, and its levels from the profile.
/// It sits on the item's template and on every live copy. A ship's record also owns its skin.
class shipData : public Component, public IWeaponLevelSource {
 public:
  static void Describe(Type<shipData>& type);

  /// The ship's record enabled last; a drone or a shield does not displace it.
  static inline Ref<shipData> ActiveShip;

  // What it is
  bool isDrone = false;
  bool isShield = false;
  /// The garage lists it on its skin tab.
  bool isSkin = false;
  /// It survives one hit a level, and gains its skin's sustain weapons by it.
  bool sustain = false;
  int shipID = 0;
  /// Begins each of its stored keys.
  std::string shipName;
  std::vector<SkinTree> skins;

  // How it shoots
  /// Seconds between shots.
  float bullet_Fire_Rate = 0.1f;
  float bulletDamage = 1;
  float bulletSpeed = 5;
  /// The share of the base that each level adds.
  float damage_Multiply = 1;
  float speed_Multiply = 1;
  /// What its weapons are given.
  float sumDamage = 0;
  float sumSpeed = 0;

  // What it costs. Each table is indexed by the level that the step starts from.
  /// Owned without a purchase.
  bool fixBuyedShip = false;
  bool isCoin = true;
  bool isDiamond = false;
  int shipPrice = 1000;
  std::vector<currency> powerUpdateCurrency;
  std::vector<voidlark::fireLevel> fireUpdateCurrency;
  std::vector<voidlark::fireLevel> stageUpdateCurrency;
  Picture buyFireLevelUpdateGemIcon;

  // From the profile; see `Enable`.
  bool isBuy = false;
  int shipPower = 1;
  int droneLevel = 1;
  int shieldLevel = 1;
  /// 0..8: raises the cap on the power level in play.
  int fireLevel = 0;
  /// -1 for none.
  int shipStage = -1;
  int actualShield = -1;
  int shipSkin = 0;
  /// The adventure level that puts it on sale; the lock system writes it.
  int finishedLevel = 0;
  /// It has not been loaded yet.
  bool firstCheck = true;

  Ref<Skin> ActiveSkin;
  bool sustainUsed = false;

  int Level() const { return isDrone ? droneLevel : isShield ? shieldLevel : shipPower; }
  int WeaponLevel() const override { return Level(); }
  bool IsShip() const { return !isDrone && !isShield; }
  bool SustainAllowed() const { return sustain && !sustainUsed; }
  void OnSustain() { sustainUsed = true; }

  /// Loads the record from the profile and works out the sums, with the damage skill. Works on templates too.
  void Enable();
  /// Works out the sums from `Level`, without the damage skill: a skin's weapons apply that themselves.
  void RefreshSums();

  void getSkin();
  void SetSelectedSkin();
  void ChangeSkin(int skin_line, int skin_level);
  void ChangeSkinLevel(int skin_level) { ChangeSkin(skin_line_, skin_level); }
  const SkinTree& ActiveSkinTree() const { return skins.at(skin_line_); }

  // The stage cycle (stages/ship_data_stages.cpp)
  static constexpr int kStageCount = 3;
  static bool IsStage(int stage) { return stage >= 0 && stage < kStageCount; }
  /// The stage that the named ship flies now, or else the one it owns: the trial and survival's pickups give a ship
  /// stages that are not stored.
  static int StageInPlay(std::string_view ship);

  /// Lets the cycle run in survival, where a stage must be picked up.
  bool stateActivator = false;
  /// The stage whose weapons are mounted, or -1.
  int CurrentActiveStage = -1;
  float StageTimeLeft = 0;
  RoutineHandle StageRoutine;

  /// Stays true when the ship blinks out and the routine dies: the stage's weapons are still mounted.
  bool IsStageActive() const { return static_cast<bool>(StageRoutine); }
  /// Mounts a stage's weapons, or prolongs the stage if it is the one that runs. By default it is the ship's own.
  void ActivateStage();
  void ActivateStage(int stage, float seconds);
  void DeactivateStage();
  void DeactivateStageTest() { DeactivateStage(); }
  /// These begin the cycle's two phases; each schedules the other.
  void activateStage();
  void deactivatedStage();

  /// Makes it the active record and loads it. Pickups that change its stage or shield call this again.
  void OnEnable() override;

 private:
  void Start() override;
  void OnDisable() override;

  void LoadCompanionLevels();
  void ApplyTrialLevels();
  void ComputeSums(int level);
  void Wear(int skin_line, int skin_level);

  void StartStageCycle();
  void StopStageCycle();
  void ReadStageTimes();
  void BeginPhase(void (shipData::*counter)());
  void stateCounter();
  void stateActivatorCounter();
  Routine RunStage();

  int skin_line_ = 0;

  /// Seconds of waiting, and of running.
  float Stage_Activation_Time = 0, Stage_Active_Time = 0;
  /// When the phase began, in real time.
  float ellapsedTime = 0;
  /// The stage that the skin shows.
  int curStageIndex = 0;
  StagePanel stageUI;
};

/// Loads the record on its object as soon as that is created.
class updateShipData : public Component {
  void Awake() override { GetComponent<shipData>()->Enable(); }
};

}  // namespace voidlark
