#pragma once

#include <string>
#include <vector>

#include "platform/content/bindings.h"
#include "platform/scene/component.h"
#include "ship/prices.h"
#include "ship/weapons/weapon_level_source.h"

namespace voidlark {

class shipData;
class Weapon;

/// How a ship looks and what it shoots with. The live skin owns the ship's weapons, and builds them anew one frame
/// after any change.
class Skin : public Component {
 public:
  static void Describe(Type<Skin>& type);

  enum class WeaponLevelSource { PlayerValueGun, ShipDataLevel, SkinOverride, WeaponDefault };

  struct WeaponSetup {
    static void Describe(Type<WeaponSetup>& type);

    Ref<Weapon> weaponPrefab;
    Vec3 weaponOffset{};
    WeaponLevelSource weaponLevelSource = WeaponLevelSource::ShipDataLevel;
    int overrideWeaponLevel = 1;

    bool operator==(const WeaponSetup&) const = default;
  };

  struct StageWeaponSetup {
    static void Describe(Type<StageWeaponSetup>& type);

    Ref<Weapon> weaponPrefab;
    Vec3 weaponOffset{};
    int weaponLevel = 1;
  };

  struct StageSetup {
    static void Describe(Type<StageSetup>& type);

    std::vector<StageWeaponSetup> weapons;
  };

  /// The skin activated last.
  static inline Ref<Skin> ActiveSkin;

  std::string displayName;
  int price = 0;
  garageData garageSkinSetup;

  /// Factors on the ship's own values.
  float damageMultiplier = 1;
  float BossdamageMultiplier = 1;
  float reloadTimeMultiplier = 1;
  float bulletSpeedMultiplier = 1;

  std::vector<WeaponSetup> defaultWeapons;
  /// Gained when the ship survives a hit by its sustain.
  std::vector<WeaponSetup> sustainWeapons;
  std::vector<StageSetup> stageLevels;
  AuthoredEvent<> stage_Start_CallbackEvents;
  AuthoredEvent<> stage_Finnish_CallbackEvents;

  Ref<voidlark::shipData> shipData;

  void Activate(voidlark::shipData& ship);
  /// Asks for the rebuild; several calls in one frame make one.
  void ResetWeapons();
  void RemoveWeapons();
  /// Without multipliers, the weapon's own level table alone decides how it shoots.
  void AddWeapon(Ref<Weapon> original, LevelFeed level_source, Vec3 offset, bool allowMultipliers = true);
  /// Swaps all weapons for those of a stage, until the next rebuild.
  void MountStage(int stage);
  std::vector<Ref<Weapon>> CurrentWeapons() const { return currentWeapons; }

  /// Extra weapons last through rebuilds.
  void AddExtraWeapon(const WeaponSetup& setup);
  void RemoveExtraWeapon(const WeaponSetup& setup);
  void RemoveExtraWeapons();
  void OnSustain();

  const StageSetup& GetStage(int stage) const { return EntryForLevel(stageLevels, stage + 1); }
  static LevelFeed GetLevelSource(voidlark::shipData& ship, const WeaponSetup& setup);
  /// Reads whether the skin is owned. Its stored key is its object's name.
  void refreshGarageData();

 private:
  void OnLoaded() override;
  void Start() override { refreshGarageData(); }
  void OnDestroy() override { RemoveWeapons(); }

  void Mount(const WeaponSetup& setup);
  void Rebuild();

  std::vector<WeaponSetup> extraWeapons;
  std::vector<Ref<Weapon>> currentWeapons;
};

}  // namespace voidlark
