#pragma once

#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace voidlark {

class Text;
class Toggle;

/// One choice out of a list that a tap unfolds.
class Dropdown final : public Control {
 public:
  static void Describe(Type<Dropdown>& type);

  std::vector<std::string> options;
  Ref<Text> caption;
  /// Active while it is open.
  Ref<SceneObject> list;
  /// An inactive row, copied beside itself for each option.
  Ref<Toggle> row;
  AuthoredEvent<int> changed;

  int value() const { return value_; }
  /// Holds it within the options, and fires `changed` if that is a change.
  void SetValue(int value);

  void Open();
  void Close();

 private:
  void OnEnable() override { Close(); }
  void LateUpdate() override;
  void OnTap() override { Open(); }

  int value_ = 0;
  std::vector<Ref<SceneObject>> rows_;
};

}  // namespace voidlark
