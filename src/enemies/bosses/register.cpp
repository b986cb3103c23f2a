/*
 * Makes the boss components, and two bullet components that go with them, known to the content
 * registry by type. It also connects the pattern code to the game's audio, so it has to run before
 * content that names these types is loaded.
 */
#include "enemies/bosses/register.h"

#include "enemies/bosses/boss_animation.h"
#include "enemies/bosses/boss_mover.h"
#include "enemies/bosses/boss_shot.h"
#include "enemies/bosses/boss_sounds.h"
#include "enemies/bosses/bullet_boss_control.h"
#include "enemies/bosses/health_bar.h"
#include "enemies/bosses/pattern_shot_boss.h"
#include "enemies/bosses/wait_boss_begin_gun.h"
#include "enemies/shots/pattern_bullets.h"
#include "platform/content/registry.h"
#include "platform/patterns/pattern_shot.h"

namespace voidlark {

void RegisterBosses(Registry& registry) {
  registry.Add<BossMover, bossAnimController, anim_StartFire>();
  registry.Add<WaitBossBeginGun, BossShot, BulletBossControl, PatternShotBoss, PatternShotList>();
  registry.Add<PatternBulletSprite2d, PatternTimeBombBullet>();
  registry.Add<BossBarMaker, HealthBar, HealthBarDroneVer, TwinBossHealthBar, TwinHealthBarDestroy>();
  registry.Add<BossSounds, BossID, BossAudioAnimationTrigger>();
  // One shared hook: this assignment replaces whatever player was set before.
  PatternShot::sound_player = PlayPatternShotSound;
}

}  // namespace voidlark
