/*
 * Turns resolved content into live scene objects in two passes. Populate creates the whole tree,
 * sets the objects' own properties and attaches components, queueing each component's fields as
 * Unread; ReadFields then fills the fields and calls OnLoaded. The split lets a field refer to an
 * object that stands later in the tree. Templates take the same path and are kept in templates_
 * under the text of their reference. Copy needs no content: it clones a live tree and then turns
 * the references inside it towards the clones.
 */
#include "platform/content/builder.h"

#include "platform/content/content.h"
#include "platform/content/expander.h"
#include "platform/content/references.h"
#include "platform/scene/pool.h"
#include "platform/scene/world.h"

namespace voidlark {
namespace {

std::string_view NameOf(const Value& source) {
  return source["name"].is_null() ? std::string_view("Object") : source["name"].AsText();
}

/// Sets one of an object's own properties. False if the key names none.
bool SetProperty(SceneObject& object, std::string_view key, const Value& value) {
  using Setter = void (*)(SceneObject&, const Value&);
  static constexpr std::pair<std::string_view, Setter> kProperties[] = {
      {"at", [](SceneObject& o, const Value& v) { o.SetLocalPosition(Reader().Read<Vec3>(v)); }},
      {"rotation", [](SceneObject& o, const Value& v) { o.SetLocalRotation(v.AsFloat()); }},
      {"scale", [](SceneObject& o, const Value& v) { o.SetLocalScale(Reader().Read<Vec2>(v)); }},
      {"tag", [](SceneObject& o, const Value& v) { o.SetTag(v.AsText()); }},
      {"layer", [](SceneObject& o, const Value& v) { o.SetLayer(Layer::FromContent(v)); }},
  };
  for (const auto& [name, set] : kProperties) {
    if (name != key) continue;
    // A null value still counts as a known property, but leaves the object's default in place.
    if (!value.is_null()) set(object, value);
    return true;
  }
  // These keys are read elsewhere: NameOf takes the name, Populate the active flag and the
  // children, Template the pooled flag of its root. They must be accepted here, or Populate would
  // look for components with these names.
  return key == "name" || key == "active" || key == "pooled" || key == "children";
}

}  // namespace

std::vector<SceneObject*> Builder::BuildScene(const Value& objects) {
  std::vector<SceneObject*> roots;
  std::vector<Unread> unread;
  for (const Value& source : objects.AsList()) {
    roots.push_back(&World::Get().NewObject(NameOf(source), nullptr));
    Populate(*roots.back(), source, unread);
  }
  ReadFields(unread, roots);
  return roots;
}

SceneObject& Builder::Template(const Value& reference) {
  const std::string key = reference.ToString();
  if (const Ref<SceneObject> built = templates_[key]) return *built;

  // A bare id such as "ui/panel" is wrapped as {from: ui/panel}, so ids and inline objects are
  // resolved in the same way.
  const Value source =
      ResolveObject(reference.is_map() ? reference : Value::Map({{"from", reference}}, reference.source()));
  SceneObject& root = World::Get().NewObject(NameOf(source), nullptr, World::Home::Templates);
  try {
    std::vector<Unread> unread;
    Populate(root, source, unread);
    templates_[key] = root;  // Before its fields are read: they may lead back to it.
    ReadFields(unread, std::array{&root});
  } catch (...) {
    DestroyImmediate(root);
    throw;
  }
  if (!source["pooled"].is_null() && source["pooled"].AsBool()) Pool::Get().Enlist(root);
  return root;
}

void Builder::Populate(SceneObject& object, const Value& source, std::vector<Unread>& unread) {
  object.active_self_ = source["active"].is_null() || source["active"].AsBool();
  for (const auto& [key, value] : source.AsMap()) {
    if (SetProperty(object, key, value)) continue;
    // The type is looked up before the test for "false", so a misspelled component fails even
    // where it is only being taken away.
    const TypeInfo* type = ClassReference(key).type;
    if (!type) value.Fail(fmt::format("unknown component '{}'", key));
    if (value.is_scalar() && value.AsText() == "false") continue;  // Takes away a component of the base.
    Content::Get().NoteUse("components/" + type->name);
    Component& component = object.Attach(*type);
    component.enabled_ = value["enabled"].is_null() || value["enabled"].AsBool();
    unread.push_back({&component, value});
  }
  for (const Value& child : source["children"].AsList())
    Populate(World::Get().NewObject(NameOf(child), &object), child, unread);
}

// All fields are read before the first OnLoaded, so that hook can follow a reference to any other
// component in `unread` and find its fields filled in.
void Builder::ReadFields(const std::vector<Unread>& unread, std::span<SceneObject* const> roots) {
  for (const auto& [component, fields] : unread)
    component->type().ReadFields(fields, component, Reader(component->object(), roots));
  for (const auto& [component, fields] : unread) {
    try {
      component->OnLoaded();
    } catch (const ContentError&) {
      // Content errors pass through unchanged; any other exception is reported against the
      // component's fields, with its type's name in front.
      throw;
    } catch (const std::exception& error) {
      fields.Fail(fmt::format("{}: {}", component->type().name, error.what()));
    }
  }
}

SceneObject& Builder::Copy(const SceneObject& original, SceneObject* parent) {
  CopyMap map;
  // Attached last, in case the parent lies within the original.
  SceneObject& copy = CopyTree(original, original.name() + "(Clone)", nullptr, map);
  // References can only be turned once the whole tree is in the map, because a field may point to
  // an object that is copied later. Those that lead outside the tree stay as they are.
  copy.VisitTree(Include::Inactive, [&](Component& component) {
    component.type().RemapFields(&component, map);
    return false;
  });
  if (parent) World::Get().Reparent(copy, parent, World::Home::Scene);
  return copy;
}

SceneObject& Builder::CopyTree(const SceneObject& original, std::string_view name, SceneObject* parent, CopyMap& map) {
  SceneObject& copy = World::Get().NewObject(name, parent);
  map.Add(original, copy);
  copy.local_ = original.local_;
  copy.active_self_ = original.active_self_;
  copy.layer_ = original.layer_;
  copy.tag_ = original.tag_;
  for (const auto& component : original.components_) {
    Component& twin = copy.Attach(component->type());
    map.Add(*component, twin);
    twin.enabled_ = component->enabled_;
    // References are copied as they stand and still point into the original tree until Copy remaps
    // them.
    for (const FieldInfo& field : component->type().fields)
      field.kind->copy(field.In(component.get()), field.In(&twin));
  }
  for (const auto& child : original.children_) CopyTree(*child, child->name(), &copy, map);
  return copy;
}

}  // namespace voidlark
