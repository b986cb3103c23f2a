/*
 * Queues requested scenes and swaps one in between frames. Load and LoadAsync only add a SceneLoad
 * to the queue; SwitchIfDue later picks one, and Activate reads its text, tears the old scene
 * down, then builds, announces and starts the new one. Unload cancels a load that is still
 * waiting, or sets a flag on which the next SwitchIfDue acts.
 */
#include "platform/scene/scenes.h"

#include <malloc.h>

#include "platform/content/builder.h"
#include "platform/content/content.h"
#include "platform/scene/pool.h"
#include "platform/scene/world.h"

namespace voidlark {

bool Scenes::Has(std::string_view name) { return Content::Get().HasScene(name); }

std::shared_ptr<SceneLoad> Scenes::Begin(std::string_view name) {
  if (!Has(name)) {
    Log::Fault("There is no scene named '{}'", name);
    return nullptr;
  }
  const auto load = loads_.emplace_back(std::make_shared<SceneLoad>());
  load->name_ = name;
  return load;
}

bool Scenes::Load(std::string_view name) {
  const auto load = Get().Begin(name);
  if (load) load->immediate_ = true;
  return load != nullptr;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
  const auto load = Get().Begin(name);
  // The lambda owns a copy of the name, so the background read depends on neither the caller's
  // text nor the load.
  if (load) load->source_ = Background::Run([name = load->name_] { return Content::Get().ExpandScene(name); });
  return load;
}

void Scenes::Unload(const std::shared_ptr<SceneLoad>& load) {
  if (!load) return;
  load->Cancel();
  if (load == Get().current_) Get().unload_due_ = true;
}

bool Scenes::SwitchIfDue() {
  if (std::exchange(unload_due_, false)) TearDown();
  std::erase_if(loads_, [](const auto& load) { return load->cancelled_; });

  const auto is_due = [](const auto& load) {
    return load->immediate_ || (load->allow_activation && load->source_.done());
  };
  const auto newest = std::find_if(loads_.rbegin(), loads_.rend(), is_due);
  if (newest == loads_.rend()) return false;
  const std::shared_ptr<SceneLoad> load = *newest;
  // `base()` lies one past the chosen load, so the loop cancels that one too. With A, B and C
  // queued and only B due, A and B are cancelled while C keeps waiting. If reading B's text fails,
  // its flag stays set and the next call drops it.
  for (const auto& older : std::span(loads_.begin(), newest.base())) older->Cancel();
  Guarded(nullptr, "loading a scene", [&] { Activate(load); });
  return true;
}

void Scenes::Activate(const std::shared_ptr<SceneLoad>& load) {
  // Read first: a scene with a mistake in its text leaves the current one standing.
  Value objects = load->immediate_ ? Content::Get().ExpandScene(load->name_) : load->source_.result();
  // Comes after the read, so that a first scene that fails to read does not use up the focus
  // message below.
  const bool is_first = !std::exchange(launched_, true);
  TearDown();
  std::erase(loads_, load);
  // Takes back the cancel from SwitchIfDue, now that the text has been read.
  load->cancelled_ = false;
  load->done_ = true;
  load->source_ = {};
  current_ = load;
  active_name_ = load->name_;
  Log::Info("Entering {}", active_name_);

  World& world = World::Get();
  world.Refresh(Builder::Get().BuildScene(objects));
  objects = {};
  // The old scene and the text of the new one were freed on several threads, whose free blocks the allocator keeps
  // apart: without this, each trip between the menu and a level would keep a little more.
  malloc_trim(0);
  Guarded(nullptr, "announcing a scene", [&] { loaded_(active_name_); });
  world.StartPending();
  if (is_first) world.SendFocus(true);
}

void Scenes::TearDown() {
  tearing_down_ = true;
  World::Get().DestroyAll({World::Home::Scene});
  tearing_down_ = false;
  Pool::Get().DropDestroyed();
  current_ = nullptr;
  active_name_.clear();
}

void Scenes::Close() {
  World::Get().SendQuit();
  tearing_down_ = true;
  World::Get().DestroyAll({World::Home::Scene, World::Home::Kept});
}

}  // namespace voidlark
