#pragma once

#include <filesystem>

#include "platform/scene/background.h"
#include "platform/scene/component.h"

namespace voidlark {

/// Photographs a list of templates with its object's camera, one for each press of S, into "screenShot" on the desktop.
class bakeScreen : public Component {
 public:
  static void Describe(Type<bakeScreen>& type);

  int UpScale = 4;
  bool AlphaBackground = true;
  std::vector<Ref<SceneObject>> templates;

 private:
  void Start() override { StartRoutine(WalkTemplates()); }
  Routine WalkTemplates();
  /// Throws if the picture cannot be written.
  Routine SaveScreenshot(std::string name);
  Pending<std::filesystem::path> Screenshot(const std::filesystem::path& file);
};

}  // namespace voidlark
