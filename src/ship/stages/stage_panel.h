#pragma once

#include <string>

#include "platform/scene/ref.h"

namespace voidlark {

class SceneObject;

/// The dial that tells how long the stage still runs, or when it is back. A view of the display's "_stageTimer".
class StagePanel {
 public:
  /// Empty if the scene shows none.
  static StagePanel Find();

  explicit operator bool() const { return static_cast<bool>(panel_); }

  // All of these are harmless on an empty one.
  void SetShown(bool shown) const;
  void ShowRunning(int stage) const;
  void ShowRecharging() const;
  void SetReading(const std::string& label, float fill) const;

 private:
  Ref<SceneObject> panel_;
};

}  // namespace voidlark
