/*
 * Fires by copying an emitter and setting up the shots in the copy. Shoot sorts them by type: a
 * plain paint shot takes its picture from paintShotSetting, any other shot takes its numbers from
 * the level's entry in patternSetup. Both Configure methods call Arm, which writes the weapon's
 * damage into the shot's bullet template.
 */
#include "ship/weapons/player_bullet_pattern_weapon.h"

#include "platform/patterns/pattern_shot_controller.h"
#include "platform/patterns/shot_kinds.h"
#include "ship/projectiles/bullet_behavior.h"

namespace voidlark {

void BulletPatternSetup::Describe(Type<BulletPatternSetup>& type) {
  type.Field("bulletNumber", &BulletPatternSetup::bulletNumber);
  type.Field("bulletSpeed", &BulletPatternSetup::bulletSpeed);
  type.Field("accelerationSpeed", &BulletPatternSetup::accelerationSpeed);
  type.Field("accelerationTurn", &BulletPatternSetup::accelerationTurn);
}

void PaintShot::Describe(Type<PaintShot>& type) {
  type.Field("BulletPrefab", &PaintShot::BulletPrefab);
  type.Field("PaintDataText", &PaintShot::PaintDataText);
  type.Field("PaintCenterAngle", &PaintShot::PaintCenterAngle);
  type.Field("BetweenAngle", &PaintShot::BetweenAngle);
  type.Field("NextLineDelay", &PaintShot::NextLineDelay);
}

void PlayerBulletPatternWeapon::Describe(Type<PlayerBulletPatternWeapon>& type) {
  using W = PlayerBulletPatternWeapon;
  type.Extends<ReloadingWeapon>();
  type.Field("levels", &W::levels);
  type.Field("shotEmitterTemplate", &W::shotEmitterTemplate).Required();
  type.Field("lifeTime", &W::lifeTime);
  type.Field("bulletRadius", &W::bulletRadius);
  type.Field("patternSetup", &W::patternSetup);
  type.Field("paintShotSetting", &W::paintShotSetting);
}

void PlayerBulletPatternWeapon::Shoot() {
  const Ref<SceneObject> emitter = AttachEffect(shotEmitterTemplate, object(), bulletRadius, lifeTime);
  const auto& entries = emitter->GetComponent<PatternShotController>()->shotList;
  // The index also picks the paint setting, so the shot at 2 takes paintShotSetting[2] and entry 0
  // of that list goes unused.
  for (size_t i = 1; i < entries.size(); ++i) {
    PatternShot& shot = *entries[i].shot;
    // The painter that locks on is a kind of its own, and is set up like any other.
    if (typeid(shot) != typeid(PatternPaintShot)) {
      Configure(shot);
    } else if (i < paintShotSetting.size()) {
      Configure(static_cast<PatternPaintShot&>(shot), paintShotSetting[i]);
    } else {
      // A paint shot with no setting keeps its own bullets and picture, but still gets the damage.
      Arm(shot);
    }
  }
}

void PlayerBulletPatternWeapon::Configure(PatternShot& shot) const {
  // Comes before the return below, so a level without a setup is armed too.
  Arm(shot);
  // Level 3 needs a list of at least 4 entries, with the one at 3 filled.
  if (CurrentLevel() >= std::ssize(patternSetup) || !patternSetup[CurrentLevel()]) return;
  const BulletPatternSetup& setup = *patternSetup[CurrentLevel()];
  shot.bulletNum = setup.bulletNumber;
  shot.bulletSpeed = setup.bulletSpeed;
  shot.accelerationSpeed = setup.accelerationSpeed;
  shot.accelerationTurn = setup.accelerationTurn;
  // A spiral has a second speed field, which must get the same value.
  if (auto* spiral = dynamic_cast<PatternSpiralShot*>(&shot)) spiral->defaultBulletSpeed = setup.bulletSpeed;
}

void PlayerBulletPatternWeapon::Configure(PatternPaintShot& shot, const PaintShot& paint) const {
  shot.bulletPrefab = paint.BulletPrefab;
  shot.paintDataText = paint.PaintDataText;
  shot.paintCenterAngle = paint.PaintCenterAngle;
  shot.betweenAngle = paint.BetweenAngle;
  shot.nextLineDelay = paint.NextLineDelay;
  // Must follow the new bulletPrefab, or the damage would go into the template it replaces.
  Arm(shot);
}

void PlayerBulletPatternWeapon::Arm(const PatternShot& shot) const {
  const Ref<BulletBehavior> bullet = shot.bulletPrefab ? shot.bulletPrefab->GetComponent<BulletBehavior>() : nullptr;
  if (!bullet) return;
  // This changes the template itself, so shots that share it share the damage written last.
  bullet->damage = bulletDamage;
  bullet->bossDamage = bulletBossDamage;
}

}  // namespace voidlark
