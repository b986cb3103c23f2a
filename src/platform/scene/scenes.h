#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/value.h"
#include "platform/core/singleton.h"
#include "platform/scene/background.h"
#include "platform/scene/event.h"

namespace voidlark {

/// A scene on its way in. It replaces the current one between two frames, once it is read and allowed to.
class SceneLoad {
 public:
  /// 0 while it is being read, 0.9 when only the switch is left, 1 afterwards.
  float progress() const { return done_ ? 1 : source_.done() ? 0.9f : 0; }
  /// The scene has come in, or never will.
  bool done() const { return done_ || cancelled_; }
  const std::string& name() const { return name_; }

  /// Clear this to hold the switch back.
  bool allow_activation = true;

  /// Drops the load. Does nothing once it is done.
  void Cancel() { cancelled_ = !done_; }
  bool cancelled() const { return cancelled_; }

 private:
  friend class Scenes;

  std::string name_;
  Pending<Value> source_;
  bool done_ = false;
  bool cancelled_ = false;
  bool immediate_ = false;
};

/// Loads the scenes of content/scenes/, one at a time.
class Scenes : public Singleton<Scenes> {
 public:
  static bool Has(std::string_view name);
  /// Empty before the first scene.
  static const std::string& active_name() { return Get().active_name_; }

  /// Switches after this frame. An unknown name is logged and gives false.
  static bool Load(std::string_view name);
  /// Reads the scene in the background. An unknown name is logged and gives null. When a scene comes in, the loads
  /// that were begun before its own are cancelled.
  static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
  /// After this frame, destroys the scene that this load brought in if it is still the current one; before that,
  /// cancels the load.
  static void Unload(const std::shared_ptr<SceneLoad>& load);

  /// True while a scene is being destroyed, on a load or when the game closes.
  static bool tearing_down() { return Get().tearing_down_; }

  /// Raised with the scene's name after its objects have woken and before they start.
  static Event<const std::string&>& loaded() { return Get().loaded_; }

  /// Carries out the switch that is due, if any, and tells whether it did. The engine calls this between frames.
  bool SwitchIfDue();
  /// Destroys the scene and the kept objects.
  void Close();

 private:
  std::shared_ptr<SceneLoad> Begin(std::string_view name);
  void TearDown();
  void Activate(const std::shared_ptr<SceneLoad>& load);

  std::vector<std::shared_ptr<SceneLoad>> loads_;
  std::shared_ptr<SceneLoad> current_;
  std::string active_name_;
  bool launched_ = false;
  bool unload_due_ = false;
  bool tearing_down_ = false;
  Event<const std::string&> loaded_;
};

}  // namespace voidlark
