#pragma once

#include <gmock/gmock.h>

#include "app/components.h"
#include "platform/content/content.h"
#include "platform/content/registry.h"
#include "platform/core/temporary_folder.h"
#include "platform/engine.h"
#include "platform/scene/background.h"
#include "platform/scene/guarded.h"
#include "platform/scene/scenes.h"

namespace voidlark {

/// A running engine with the game's components and content, a fresh profile and no scene.
/// The test fails if the frame loop caught an exception.
class EngineTest : public testing::Test {
 protected:
  EngineTest() { RegisterGameComponents(engine.registry()); }
  void TearDown() override { EXPECT_THAT(CaughtExceptions(), testing::IsEmpty()); }

  /// Loads a scene from a YAML list of objects and runs its first frame.
  void LoadScene(const std::string& objects, const std::string& name = "Fixture") {
    AddScene(name, objects);
    Scenes::Load(name);
    Frames(1);
  }
  void AddScene(const std::string& name, const std::string& objects) {
    Content::Get().Provide("scenes/" + name, "objects: " + std::string(objects.starts_with('[') ? "" : "\n") + objects);
  }
  void AddTemplate(const std::string& id, const std::string& yaml) { Content::Get().Provide("templates/" + id, yaml); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Background::Get().Finish(30);
      engine.Frame();
    }
  }
  void Play(float seconds) { Frames(RoundToInt(seconds / Time::kFrameSeconds)); }

  /// The T of the active object of that name.
  template <class T>
  static Ref<T> The(std::string_view name) {
    return Find(name)->GetComponent<T>();
  }

  TemporaryFolder data_folder;
  Engine engine{{.data_folder = data_folder.path()}};
};

}  // namespace voidlark
