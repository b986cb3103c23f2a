#pragma once

#include <vector>

#include "platform/content/value.h"
#include "platform/core/singleton.h"
#include "platform/core/text_map.h"
#include "platform/scene/scene_object.h"

namespace voidlark {

class CopyMap;

/// Makes scene objects, from content or as copies. What it makes sleeps until the `World` refreshes it.
class Builder : public Singleton<Builder> {
 public:
  /// From a resolved list of objects; returns the roots.
  std::vector<SceneObject*> BuildScene(const Value& objects);

  /// The template that an id names, or one written in place as an object. Each is built once.
  SceneObject& Template(const Value& reference);

  static SceneObject& Copy(const SceneObject& original, SceneObject* parent);

 private:
  struct Unread {
    Component* component;
    Value fields;
  };

  static void Populate(SceneObject& object, const Value& source, std::vector<Unread>& unread);
  static void ReadFields(const std::vector<Unread>& unread, std::span<SceneObject* const> roots);
  static SceneObject& CopyTree(const SceneObject& original, std::string_view name, SceneObject* parent, CopyMap& map);

  TextMap<Ref<SceneObject>> templates_;
};

}  // namespace voidlark
