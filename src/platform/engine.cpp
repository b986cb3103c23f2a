/*
 * Builds the systems, registers the component types and drives a frame through the systems in a
 * fixed order. Input comes first, then a due scene switch, the interface, the physics steps and
 * the updates, with audio and prefs closing the frame. While the game stands still without focus,
 * only the device clock, input, audio hold and prefs go on.
 */
#include "platform/engine.h"

#include "platform/animation/register.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/content/builder.h"
#include "platform/content/content.h"
#include "platform/content/registry.h"
#include "platform/core/date_time.h"
#include "platform/input/input.h"
#include "platform/patterns/register.h"
#include "platform/physics/physics.h"
#include "platform/render/register.h"
#include "platform/scene/background.h"
#include "platform/scene/guarded.h"
#include "platform/scene/pool.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/services/services.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/prefs.h"
#include "platform/ui/ui.h"

namespace voidlark {

/// Made from top to bottom and destroyed from bottom to top. What components use until they die stands above `world`.
struct Engine::Systems {
  explicit Systems(const Options& options)
      : data_folder(options.data_folder), content(options.content_folder), audio(options.audible) {}

  DataFolder data_folder;
  // Reads the static path, so `data_folder` has to be made before it.
  Prefs prefs{DataFolder::Path()};
  Services services;
  Content content;
  Registry registry;
  Input input;
  Audio audio;
  Ui ui;
  Physics physics;
  Pool pool;
  Builder builder;
  Scenes scenes;
  World world;
  Background background;
};

Engine::Engine(const Options& options)
    : systems_(std::make_unique<Systems>(options)), runs_in_background_(options.runs_in_background) {
  registry().Add<AudioSource>();
  RegisterPhysics(registry());
  RegisterRender(registry());
  RegisterAnimation(registry());
  RegisterPatterns(registry());
  RegisterUi(registry());
  systems_->physics.ReadLayerMatrix();
}

// Closes the scenes while all the systems still exist; the members are destroyed only after this
// body ends.
Engine::~Engine() { systems_->scenes.Close(); }

Registry& Engine::registry() { return systems_->registry; }

void Engine::Frame(float real_seconds) {
  Systems& s = *systems_;
  DeviceClock::Advance(TimeSpan::FromSeconds(real_seconds));
  s.input.BeginFrame();
  // The frame that loses the focus still runs in full, so `SendFocus` can report it; the ones
  // after it stop here. Input was taken in above, or the focus could never be seen to return.
  if (!runs_in_background_ && !Input::focused() && !Input::focus_changed()) {
    seconds_away_ += real_seconds;
    s.audio.HoldFrame();
    return s.prefs.EndFrame(real_seconds);
  }
  // Pays back the time away once: after 300 skipped frames of 1/60 s, this frame is given 5 s
  // more.
  s.world.BeginFrame(real_seconds + static_cast<float>(std::exchange(seconds_away_, 0)));
  if (Input::focus_changed()) s.world.SendFocus(Input::focused());
  s.background.Deliver();
  if (s.scenes.SwitchIfDue()) Guarded(nullptr, "a new scene's interface", [&] { s.ui.Rehearse(); });
  Guarded(nullptr, "a tap", [&] { s.ui.HandleInput(); });
  // May run no step or several, as the world decides.
  while (s.world.BeginFixedStep()) {
    s.physics.Step();
    s.world.EndFixedStep();
  }
  s.world.Update();
  s.world.LateUpdate();
  s.world.EndFrame();
  s.audio.EndFrame(real_seconds);
  s.prefs.EndFrame(real_seconds);
}

}  // namespace voidlark
