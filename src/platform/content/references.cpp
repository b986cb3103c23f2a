/*
 * Finds the objects and components that content refers to. Object follows a text that begins with
 * "." or "/" as a path and passes anything else to Builder as a template. Follow walks a path step
 * by step, with Nearest for an opening "//", and ComponentOf first splits off a class name at the
 * end. A path that leads nowhere or is ambiguous fails through the reference itself.
 */
#include "platform/content/references.h"

#include <charconv>

#include "platform/content/builder.h"
#include "platform/content/registry.h"

namespace voidlark {
namespace {

int NumberAfterHash(std::string_view text, int otherwise) {
  // With an "otherwise" of 1, "Sprite#2" gives 2, while "Sprite" and "Sprite#" give 1, because
  // from_chars leaves its target alone when it reads no digits.
  if (const size_t hash = text.find('#'); hash != std::string_view::npos)
    std::from_chars(&text[hash] + 1, text.data() + text.size(), otherwise);
  return otherwise;
}

void CollectFitting(SceneObject& object, const SceneObject* searched,
                    const std::function<bool(const SceneObject&)>& fits, std::vector<SceneObject*>& found) {
  if (&object == searched) return;
  if (fits(object)) found.push_back(&object);
  for (const auto& child : object.child_list()) CollectFitting(*child, searched, fits, found);
}

}  // namespace

ClassReference::ClassReference(std::string_view text)
    : type(Registry::Get().Find(text.substr(0, text.find('#')))), number(NumberAfterHash(text, 1)) {}

Component* ClassReference::On(const SceneObject& object) const {
  int seen = 0;
  for (const auto& component : object.components()) {
    // Counts from 1, so "Sprite#2" is the second component with this very TypeInfo, and "Sprite#0"
    // matches none.
    if (&component->type() == type && ++seen == number) return component.get();
  }
  return nullptr;
}

SceneObject* Reader::Nearest(const Value& reference, const std::function<bool(const SceneObject&)>& fits) const {
  std::vector<SceneObject*> found;
  const SceneObject* searched = nullptr;
  // Widens the search one ancestor at a time. An ancestor that fits wins at once; otherwise its
  // subtree is searched, less the branch covered in the round before. Two fits in the same round
  // are ambiguous, however far apart they lie.
  for (SceneObject* around = self_; around && found.empty(); around = around->parent().get()) {
    if (fits(*around)) return around;
    CollectFitting(*around, std::exchange(searched, around), fits, found);
  }
  if (found.empty()) {
    // The tree around self_ has been searched by now, so it is left out here.
    for (SceneObject* root : roots_) CollectFitting(*root, searched, fits, found);
  }
  if (found.size() > 1)
    reference.Fail(fmt::format("'{}' could mean {} or {}", reference.AsText(), found[0]->path(), found[1]->path()));
  return found.empty() ? nullptr : found[0];
}

SceneObject& Reader::Object(const Value& reference) const {
  if (!reference.is_scalar() || !(reference.AsText().starts_with('.') || reference.AsText().starts_with('/'))) {
    return Builder::Get().Template(reference);
  }
  if (!self_) reference.Fail("a path cannot be followed from a table; expected a template");
  return Follow(reference, reference.AsText());
}

SceneObject& Reader::Follow(const Value& reference, std::string_view path) const {
  const auto next_step = [&path] {
    const std::string_view step = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(path.size(), step.size() + 1));
    return step;
  };

  SceneObject* object = self_;
  if (path.starts_with("//")) {
    path.remove_prefix(2);
    const std::string_view name = next_step();
    object = Nearest(reference, [name](const SceneObject& candidate) { return candidate.name() == name; });
  } else if (path.starts_with('/')) {
    path.remove_prefix(1);
    const auto root = std::ranges::find(roots_, next_step(), &SceneObject::name);
    object = root == roots_.end() ? nullptr : *root;
  }
  // "../#1/Lid" goes to the parent, to its second child, then to that one's child Lid. A step that
  // finds nothing ends the walk with null.
  while (object && !path.empty()) {
    const std::string_view step = next_step();
    if (step == "..") {
      object = object->parent().get();
    } else if (step.starts_with('#')) {
      const int index = NumberAfterHash(step, -1);
      object = index >= 0 && index < object->child_count() ? object->child(index).get() : nullptr;
    } else if (step != ".") {
      object = object->FindChild(step).get();
    }
  }
  if (!object)
    reference.Fail(fmt::format("there is no object at '{}', seen from {}", reference.AsText(), self_->path()));
  return *object;
}

Component& Reader::ComponentOf(const Value& reference, bool (*fits)(Component&), const std::type_info& wanted) const {
  const std::string_view text = reference.is_scalar() ? std::string_view(reference.AsText()) : "";
  const size_t space = text.rfind(' ');
  // "../Door Sprite#2" splits at the last space. If the last word names no class, it stays part of
  // the reference, so names may contain spaces.
  const ClassReference picked(space == std::string_view::npos ? "" : text.substr(space + 1));
  const SceneObject& object =
      Object(picked.type ? Value::Scalar(std::string(text.substr(0, space)), reference.source()) : reference);
  for (const auto& component : object.components()) {
    // A component picked by class must fit as well; without a class the first that fits is taken.
    if (fits(*component) && (!picked.type || component.get() == picked.On(object))) return *component;
  }
  reference.Fail(fmt::format("{} has no {}", object.path(), detail::ClassName(wanted)));
}

}  // namespace voidlark
