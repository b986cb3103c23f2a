/*
 * Binds a written name such as "Arm rotation" to one property of a scene object or component, and
 * reads, gets and sets it through a common four-float sample. The constructor resolves the name to
 * a target, an entry in a table of accessors and, where needed, a described field; a name that
 * fits nothing is reported as a content error. After that `ReadKey` turns authored values into
 * samples, `Drive` writes them and `Release` puts back what was there before the first drive. The
 * accessors take an untyped address, so the choice of entry and `Address` have to agree on what it
 * points to.
 */
#include "platform/animation/channel.h"

#include "platform/content/registry.h"
#include "platform/render/picture.h"

namespace voidlark {

/// How one kind of property is read from content, got and set. `at` is the object or the field.
struct Channel::Property {
  Sample (*read)(const Value&);
  Sample (*get)(void* at);
  void (*set)(void* at, Sample);
  bool stepped = false;
  /// Whether keys are added to the value at rest.
  bool relative = false;
};

namespace {

using Sample = Channel::Sample;
using Property = Channel::Property;

// A sample has the same shape for every kind of property, so keyframes need not know what they
// move. Flags become 1 or 0 and pictures their index.
Sample Pack(float value) { return Sample(value); }
Sample Pack(bool value) { return Sample(value ? 1.f : 0.f); }
Sample Pack(Vec2 value) { return {value.x, value.y, 0, 0}; }
Sample Pack(Color value) { return {value.r, value.g, value.b, value.a}; }
Sample Pack(Picture value) { return Sample(static_cast<float>(value.index())); }

void Unpack(Sample sample, float& out) { out = sample.x; }
void Unpack(Sample sample, bool& out) { out = sample.x > 0.5f; }
void Unpack(Sample sample, Vec2& out) { out = Vec2(sample); }
void Unpack(Sample sample, Color& out) { out = {sample.x, sample.y, sample.z, sample.w}; }
// Rounds, so that an index that is slightly off after its trip through a float still finds its
// picture.
void Unpack(Sample sample, Picture& out) { out = Picture::AtIndex(RoundToInt(sample.x)); }

template <class T>
Sample Read(const Value& value) {
  return Pack(Reader().Read<T>(value));
}

template <class T>
constexpr Property kField{Read<T>, [](void* at) { return Pack(*static_cast<T*>(at)); },
                          [](void* at, Sample value) { Unpack(value, *static_cast<T*>(at)); },
                          std::is_same_v<T, bool> || std::is_same_v<T, Picture>};

constexpr Property kAlpha{Read<float>, [](void* at) { return Pack(static_cast<Color*>(at)->a); },
                          [](void* at, Sample value) { static_cast<Color*>(at)->a = value.x; }};
constexpr Property kEnabled{Read<bool>, [](void* at) { return Pack(static_cast<Component*>(at)->enabled()); },
                            [](void* at, Sample value) { static_cast<Component*>(at)->SetEnabled(value.x > 0.5f); },
                            true};

SceneObject& Object(void* at) { return *static_cast<SceneObject*>(at); }

template <bool kRelative>
constexpr Property kPosition{Read<Vec2>, [](void* at) { return Pack(Vec2(Object(at).local_position())); },
                             [](void* at, Sample value) { Object(at).SetLocalPosition(Vec2(value)); }, false,
                             kRelative};

template <int kAxis, bool kRelative>
constexpr Property kCoordinate{Read<float>, [](void* at) { return Pack(Object(at).local_position()[kAxis]); },
                               [](void* at, Sample value) {
                                 // Reads the current position first and replaces one axis, so that
                                 // x and y can be driven by separate tracks without undoing each
                                 // other.
                                 Vec3 position = Object(at).local_position();
                                 position[kAxis] = value.x;
                                 Object(at).SetLocalPosition(position);
                               },
                               false, kRelative};

constexpr Property kRotation{Read<float>, [](void* at) { return Pack(Object(at).local_rotation()); },
                             [](void* at, Sample value) { Object(at).SetLocalRotation(value.x); }};
constexpr Property kScale{Read<Vec2>, [](void* at) { return Pack(Object(at).local_scale()); },
                          [](void* at, Sample value) { Object(at).SetLocalScale(Vec2(value)); }};
constexpr Property kActive{Read<bool>, [](void* at) { return Pack(Object(at).active_self()); },
                           [](void* at, Sample value) { Object(at).SetActive(value.x > 0.5f); }, true};

constexpr std::pair<std::string_view, const Property*> kObjectProperties[] = {{"position", &kPosition<false>},
                                                                              {"x", &kCoordinate<0, false>},
                                                                              {"y", &kCoordinate<1, false>},
                                                                              {"offset", &kPosition<true>},
                                                                              {"offset_x", &kCoordinate<0, true>},
                                                                              {"offset_y", &kCoordinate<1, true>},
                                                                              {"rotation", &kRotation},
                                                                              {"scale", &kScale},
                                                                              {"active", &kActive}};

/// A property that belongs to whichever component has such a field. The first row that fits counts.
struct Shorthand {
  std::string_view name, field;
  const std::type_info& type;
  const Property* property;
};
// The order matters for "alpha": a float field of that name on any component of the object is
// preferred, and the alpha of a colour is used only if there is none.
const Shorthand kShorthands[] = {{"color", "color", typeid(Color), &kField<Color>},
                                 {"alpha", "alpha", typeid(float), &kField<float>},
                                 {"alpha", "color", typeid(Color), &kAlpha},
                                 {"image", "image", typeid(Picture), &kField<Picture>}};

// The type decides how the field's memory is read and written, so it must match exactly; null
// marks a type that cannot be animated.
const Property* PropertyOf(const std::type_info& type) {
  if (type == typeid(float)) return &kField<float>;
  if (type == typeid(bool)) return &kField<bool>;
  if (type == typeid(Vec2)) return &kField<Vec2>;
  if (type == typeid(Color)) return &kField<Color>;
  return type == typeid(Picture) ? &kField<Picture> : nullptr;
}

}  // namespace

std::pair<Component*, const FieldInfo*> FindFieldOn(const SceneObject& object, std::string_view name,
                                                    const std::type_info& type) {
  for (const auto& component : object.components()) {
    const FieldInfo* field = component->type().FindField(name);
    // A field with the right name but another type does not end the search; the next component may
    // still fit.
    if (field && *field->kind->type == type) return {component.get(), field};
  }
  return {};
}

Channel::Channel(const std::string& name, const Value& where, const Reader& reader) {
  // Splitting at the last space lets object names contain spaces: "Left Arm rotation" gives the
  // path "./Left Arm" and the property "rotation". Without a space, `npos` + 1 wraps to 0, so the
  // whole name is the property.
  const size_t space = name.rfind(' ');
  const std::string property = name.substr(space + 1);
  std::string path = space == name.npos ? "." : name.substr(0, space);
  if (!path.starts_with('.') && !path.starts_with('/')) path.insert(0, "./");
  SceneObject& object = reader.Object(Value::Scalar(path, where.source()));

  if (const size_t dot = property.find('.'); dot != property.npos) {
    const std::string class_name = property.substr(0, dot), field = property.substr(dot + 1);
    // Takes the first component of that class; a second one of the same class on the object cannot
    // be reached by this form.
    const auto owner = std::ranges::find(object.components(), class_name, [](auto& c) { return c->type().name; });
    if (owner == object.components().end()) where.Fail(fmt::format("expected a {} on {}", class_name, object.name()));
    target_ = owner->get();
    field_ = (*owner)->type().FindField(field);
    // A described field comes first. "enabled" is tried only if the class describes no field of
    // that name, and `field_` is then null, which `Address` relies on.
    property_ = field_ ? PropertyOf(*field_->kind->type) : field == "enabled" ? &kEnabled : nullptr;
    if (!property_) where.Fail(fmt::format("expected {} to be a float, bool, vector, colour or picture", property));
    return;
  }
  for (const auto& [known, own] : kObjectProperties) {
    if (known != property) continue;
    // Deactivation puts every track back, which would switch the object straight on again.
    if (own == &kActive && reader.self() && reader.self()->IsWithin(object)) {
      where.Fail("expected a descendant; an animator hides its own object with an event");
    }
    target_ = object;
    property_ = own;
    return;
  }
  for (const Shorthand& shorthand : kShorthands) {
    if (shorthand.name != property) continue;
    // A row that finds nothing sets both to null, and the loop goes on to the next row with the
    // same name, if there is one.
    std::tie(target_, field_) = FindFieldOn(object, shorthand.field, shorthand.type);
    property_ = shorthand.property;
    if (field_) return;
  }
  where.Fail(fmt::format(
      "{} has no \"{}\" to animate; expected position, x, y, offset, offset_x, offset_y, rotation, scale, active, "
      "Class.field, or the color, alpha or image of one of its components",
      object.name(), property));
}

bool Channel::SameAs(const Channel& other) const {
  // Comparing pointers is enough, as each kind of property has one constant. "color" and the
  // "Class.color" it resolves to therefore count as the same channel.
  return target_ == other.target_ && property_ == other.property_ && field_ == other.field_;
}

Sample Channel::ReadKey(const Value& value) const { return property_->read(value); }
bool Channel::stepped() const { return property_->stepped; }

// Each accessor casts the address back to the type it expects, so the pointer must be converted to
// exactly that type, component, object or field, before it becomes `void*`.
void* Channel::Address() const {
  Entity* target = target_.get();
  if (field_) return field_->In(static_cast<Component*>(target));
  if (property_ == &kEnabled) return static_cast<Component*>(target);
  return static_cast<SceneObject*>(target);
}

void Channel::Drive(Sample value) {
  if (!target_) return;
  // The value at rest is read just before the first write and not again until a release, or it
  // would pick up a value that the animation itself has set.
  if (!std::exchange(driven_, true)) rest_ = property_->get(Address());
  // Relative keys are added to the rest value and not to the current one, so they do not pile up:
  // rest 3 and key 0.5 give 3.5 in each frame.
  property_->set(Address(), property_->relative ? rest_ + value : value);
}

void Channel::Release() {
  // Clearing the flag makes a second release do nothing and lets the next `Drive` note a fresh
  // rest value. The flag is cleared even when the target is gone.
  if (std::exchange(driven_, false) && target_) property_->set(Address(), rest_);
}

}  // namespace voidlark
