#pragma once

#include <string>
#include <utility>

#include "platform/animation/curve.h"
#include "platform/scene/component.h"

namespace voidlark {

/// One property of one object or component that an animator drives.
class Channel {
 public:
  using Sample = Keyframes::Sample;
  struct Property;

  /// `name` is "[path ]property" or "[path ]Class.field". Mistakes are reported at `where`.
  Channel(const std::string& name, const Value& where, const Reader& reader);
  void RemapRefs(const CopyMap& map) { voidlark::RemapRefs(target_, map); }
  bool SameAs(const Channel& other) const;

  Sample ReadKey(const Value& value) const;
  /// Whether it has no values between two keys.
  bool stepped() const;

  /// Sets the property. The first time, it notes what `Release` will put back.
  void Drive(Sample value);
  void Release();

 private:
  void* Address() const;

  Ref<Entity> target_;
  const Property* property_ = nullptr;
  /// Null for a property of the object itself.
  const FieldInfo* field_ = nullptr;
  bool driven_ = false;
  Sample rest_;
};

/// The first component of an object that has a described field of that name and type; nulls if none does.
std::pair<Component*, const FieldInfo*> FindFieldOn(const SceneObject& object, std::string_view name,
                                                    const std::type_info& type);

}  // namespace voidlark
