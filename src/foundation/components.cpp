/*
 * Adds the foundation's component types to the registry that the caller passes in. The types are
 * template arguments, so their names must be known when this is compiled, which is why the headers
 * are included above. A new foundation component needs its header there and its name in one of the
 * lists below.
 */
#include "foundation/components.h"

#include "foundation/audio/fx_sound.h"
#include "foundation/audio/music.h"
#include "foundation/audio/settings.h"
#include "foundation/audio/sound_event.h"
#include "foundation/cheats.h"
#include "foundation/effects/animation_helpers.h"
#include "foundation/effects/blinking.h"
#include "foundation/effects/camera_shake.h"
#include "foundation/effects/impacts.h"
#include "foundation/effects/layout_helpers.h"
#include "foundation/effects/lifetime.h"
#include "foundation/effects/motion.h"
#include "foundation/effects/sprite_effects.h"
#include "foundation/effects/surfaces.h"
#include "foundation/effects/texture_render.h"
#include "foundation/escape_event.h"
#include "foundation/game_state.h"
#include "foundation/loading_screen.h"
#include "foundation/persistence.h"
#include "foundation/services/analytics.h"
#include "foundation/services/database.h"
#include "foundation/services/review_handler.h"
#include "foundation/services/session_time_info.h"
#include "foundation/services/update_manager.h"
#include "foundation/startup.h"
#include "foundation/timer.h"
#include "platform/content/registry.h"

namespace voidlark {

void RegisterFoundationComponents(Registry& registry) {
  registry
      .Add<TrackingSceneController, levelSelector, SingletonManager, Loading, dontDestroy, initDontDestroy, Timer>();
  // `GodMode` comes from the same header as the two cheat components but is a plain base class,
  // not a component, so it has no entry.
  registry.Add<CheatManager, CheatToggle, LoadingScreen, CircleSlider, EscapeEvent, EscapeEventBack>();
  // `SfxPlayer` is absent because it is not a component: the sound groups are plain members of
  // `FXSound`.
  registry.Add<FXSound, Music, Settings, soundEvent, shipReloadSoundFx, unlockedSoundFx>();
  registry.Add<AnalyticsLogEnable, SessionTimeInfo, Database, ReviewHandler, UpdateManager>();

  registry.Add<AnimationSetting, animExitScript, StopHitBullet, RewardBurstAnimation, animEvent, playAnimation,
               CallEvent>();
  registry.Add<Rotate, GameobjectRotater, RotateFlexible, levelSelectorRot, LockObjTootherObject, snapPosition>();
  registry.Add<FlashObject, blinker, SpriteAnimation, randomPos, RandomBulletSetting>();
  registry
      .Add<cameraShake, CameraShake, playerHitAnim, ExplosionEff, ObjectDestory, DesTroyParticle, CoinCollectDestroy>();
  registry.Add<GuiTransformer, shipSelectorSnapPosition, scale2Pos, textureRender, textRenderSetupCamera>();
  registry.Add<bgScroll, scrollingUV, scaleUpdate_lineRender>();
}

}  // namespace voidlark
