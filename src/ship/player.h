#pragma once

#include <memory>
#include <vector>

#include "online/pvp/i_pvp_unit.h"
#include "ship/item_count.h"
#include "ship/player_boosters.h"
#include "ship/weapons/weapon_level_source.h"

namespace voidlark {

class InGameUiInventory;
class PvpUserWidget;
class shipData;
namespace wire {
struct PvpRunObject;
}

/// The ship that the player flies; one lives in each play scene. It carries the body of every ship type and shows one.
/// player_lives.cpp holds what a hit does to it, player_pickups.cpp what a pickup does, and player_duel.cpp its part
/// in a duel.
class Player : public PlayerBoosters, public IWeaponLevelSource, public IPvpUnit {
 public:
  static void Describe(Type<Player>& type);

  /// Only a full fleet reaches the top power levels.
  static constexpr int defaultShipCount = 10;
  static constexpr float lifeProtectionTime = 3;

  static inline Ref<Player> instance;
  /// The record of the body that is shown.
  static inline Ref<shipData> CurrentShip;
  /// Hits are ignored. It never outlives the ship.
  static inline bool lifeProtect = false;

  // Bodies
  /// By ship type. With `isAutoSetup` these, `FlyPower` and `SaveZone` are templates until the ship starts.
  std::vector<Ref<SceneObject>> StypeGun;
  bool isAutoSetup = false;
  /// Flies the ship that the garage chose for a trial.
  bool tryShip = false;
  int actualShip = 0;
  /// The body that is shown.
  int numberStypeLast = 0;
  Ref<SceneObject> gameSkillPrefab;

  /// Shows the body of that ship type. Runs whenever the ship is enabled.
  void ChangeStypeGun_Editor(int ship_type);
  void hideActualShip();

  // Power
  /// The power level that the ship's weapons follow, 1..`FireLevelLimit`.
  int valuegun = 0;
  bool IsPowerActive = false;
  /// Seconds of super-power left.
  float timePower = 6;
  Ref<SceneObject> FlyPower;

  int WeaponLevel() const override { return IsPowerActive ? FireLevelMax() : valuegun; }
  int FireLevelMax() const;
  int FireLevelLimit() const;
  void SetShipPower(int power);
  void IncreaseShipPower() { SetShipPower(valuegun + 1); }
  void ValidateValueGun() { SetShipPower(valuegun); }
  /// Starts the super-power, or prolongs it.
  void ActivatePower();
  void DeactivatePower();

  // Hits and lives
  int Lives = 1;
  /// An extra life that absorbs one hit, and its bubble.
  bool saveZone = false;
  Ref<SceneObject> SaveZone;
  /// Shown while protected, and hidden meanwhile.
  Ref<SceneObject> shieldObject, shieldTimerObject;
  Ref<SceneObject> playerDieEffect;

  bool IsAlive() const override { return Lives > 0; }
  bool IsDead() const override { return !IsAlive(); }
  void setLife(int lives) { Lives = lives; }
  bool SustainAllowed() const;
  void Sustain();
  void LoseLife();
  void Die();
  void ActivateLifeProtection();
  void ShieldLifeProtection(float seconds);
  void DisableLifeProtection();
  /// Ends the protection that follows a used save zone, when its time is up.
  void ExtraLifeEnd();
  /// The continue offer has opened.
  void OnSaveLife();
  /// Brings the ship back, protected.
  void ShowPlayer();
  /// Hides the ship for one frame.
  void HidePlayer();
  /// Switches the ship's own collider.
  void SetTouchable(bool touchable);

  // Pickups
  /// Without it only the first three ships can be picked up, and nothing else.
  bool newShip = false;
  /// Survival, too, restarts the shield button after a pickup.
  bool isSurvivalShieldSystem = false;
  /// The amount or variant of the pickup that is being applied.
  int itemX = 0;
  itemCnt itemCounter;
  /// Templates, and the drone made last.
  std::vector<Ref<SceneObject>> drones;
  Ref<SceneObject> clone;
  Ref<InGameUiInventory> uiInventoryscript;

  /// Applies a pickup; the codes are in ship_change.h.
  void ChangeStypeGun(int code);

  // The trial flight's stage button (stages/player_stage_trial.cpp)
  /// The stage that it has come to, and what is shown with the first.
  int tryStage = -1;
  std::vector<Ref<SceneObject>> showStageUI;

  /// Goes on to the next stage, and names the one after on the label. After the last it hides "stageUpdate".
  void TryShip_stageUpgrade(Ref<SceneObject> label);
  void waitedStageChange();

  // As a unit of a PvP match
  float waveTimePassed = 0;
  Ref<PvpUserWidget> pvpUserWidget;
  std::shared_ptr<wire::PvpRunObject> pvpRun;

  std::string name() const override { return object().name(); }
  bool IsLocalPlayer() const override { return true; }
  bool IsFinished() const override;
  int CurrentWaveIndex() const override;
  float CurrentWaveTime() const override { return waveTimePassed; }
  int Team() const override { return team_; }
  void SetTeam(int team) override { team_ = team; }
  bool ContainsUnit(const IPvpUnit& unit) const override { return &unit == this; }
  bool GameOver() const;
  bool IsReady() const;
  void OnUnitVictory(bool showResults, PvpResultID resultID) override;
  void OnUnitDefeat(bool showResults) override;
  void MarkLeader() override;
  void UnmarkLeader() override;
  /// Takes its lives and its panel, and begins to record its run.
  void InitializeMultiplayer(int lives);
  void OnWaveChanged(int waveIndex);
  void OnWaveEnded(int waveIndex, const std::string& waveName);

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void ChooseStartShip();
  void BuildBodies();
  void PrepareShieldTrial();
  void SetCameraFov();
  void CheckSkills();
  Ref<SceneObject> Body(int ship_type) const;
  Ref<shipData> ActiveRecord() const;
  void ShowBody(int ship_type);
  void UpdateSuperPower();

  void DropLife();
  void ShowDeathEffect();
  void Protect(float seconds);
  void Reappear();

  void Apply(int code);
  void ArmShieldBooster();
  void ArmBombBooster();
  void Collect(int code);
  void LaunchDrone(int kind);
  void MountShield(int kind);
  void WearSkin(int skin_level);

  void UpdateWaveClock();
  void InitializePvpRun();
  void ClosePvpRun(bool victory);
  void UploadPVP();
  void RecordLostLife();
  void RecordShipChange();
  void RecordDefeat();

  /// The skills had to be made here, so what woke before them has to start over.
  bool missingComponens = false;
  int team_ = 0;
  /// Scaled time until which the last lost life keeps the ship untouchable, whatever a shield does meanwhile.
  double life_protected_until_ = 0;
};

}  // namespace voidlark
