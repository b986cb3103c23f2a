/*
 * Turns calls written in content into method calls that can be run later. `Parse` takes the text
 * apart with `CallText`, picks the method with `FindMethod`, converts the arguments and finds the
 * target, so mistakes in the text come up while content is read. `Run` then goes through the calls
 * in order, adding the event's value where a call was written without brackets.
 */
#include "platform/content/bindings.h"

#include "platform/content/references.h"
#include "platform/scene/component.h"
#include "platform/scene/guarded.h"

namespace voidlark {
namespace {

bool Flag(std::span<const Argument> arguments) { return std::get<bool>(arguments[0]); }

/// What can be called on any component, and on any object (which travels as the last argument).
const TypeInfo& BuiltIns() {
  // `is_static` marks the built-ins that act on an object and get no component; they take the
  // object from the back of the arguments.
  static const TypeInfo built_ins = [] {
    using Arguments = std::span<const Argument>;
    const MethodInfo::ReadArgument flag = &detail::Parameter<bool>::Read;
    TypeInfo info;
    info.AddMethod("SetEnabled", false, {flag}, [](Component* self, Arguments a) { self->SetEnabled(Flag(a)); });
    info.AddMethod("SetActive", true, {flag},
                   [](Component*, Arguments a) { SetActiveIfPresent(std::get<Ref<SceneObject>>(a.back()), Flag(a)); });
    info.AddMethod("Destroy", true, {}, [](Component*, Arguments a) { Destroy(std::get<Ref<SceneObject>>(a.back())); });
    return info;
  }();
  return built_ins;
}

/// "target Class.method(arguments)", taken apart.
struct CallText {
  // "//Shop shop.openBox(2)" gives the target "//Shop", the class "shop", the method "openBox" and
  // one argument, 2. The target and the class stay empty if they are not written.
  explicit CallText(const Value& value) {
    const std::string& text = value.AsText();
    const size_t open = text.find('(');
    has_brackets = open != std::string::npos;
    if (has_brackets && !text.ends_with(')'))
      value.Fail(fmt::format("expected ')' at the end of \"{}\"; quote a call that has commas", text));
    if (has_brackets) {
      // Parsed as a content list, so that an argument can itself be a list.
      const Value list =
          Value::Parse("[" + text.substr(open + 1, text.size() - open - 2) + "]", "the arguments of " + text);
      for (const Value& item : list.AsList())
        arguments.push_back(item.is_scalar() ? Value::Scalar(item.AsText(), value.source()) : item);
    }
    const std::string head = text.substr(0, open);
    // The last space before the bracket, so a target may have spaces of its own.
    const size_t space = head.rfind(' ');
    if (space != std::string::npos) target = head.substr(0, space);
    // Without a space, `npos + 1` wraps round to 0 and the whole head is the member. The dot below
    // works the same way.
    const std::string member = head.substr(space + 1);
    const size_t dot = member.find('.');
    if (dot != std::string::npos) class_name = member.substr(0, dot);
    method = member.substr(dot + 1);
  }

  std::string target, class_name, method;
  std::vector<Value> arguments;
  bool has_brackets;
};

const MethodInfo& FindMethod(const Value& where, const CallText& text, const TypeInfo* type) {
  // A call without brackets will be given the event's value, so it needs a method with one
  // parameter.
  const size_t count = text.has_brackets ? text.arguments.size() : 1;
  // The class's own methods come first and so win over a built-in of the same name and count.
  if (const MethodInfo* method = type ? type->FindMethod(text.method, count) : nullptr) return *method;
  const MethodInfo* built_in = BuiltIns().FindMethod(text.method, count);
  // With a class only `SetEnabled` fits, without one only `SetActive` and `Destroy`.
  if (built_in && built_in->is_static == (type == nullptr)) return *built_in;
  if (!type)
    where.Fail(fmt::format("expected Class.method(...), SetActive(...) or Destroy() in \"{}\"", where.AsText()));
  std::vector<std::string> known;
  for (const MethodInfo& method : type->methods)
    known.push_back(fmt::format("{}/{}", method.name, method.parameters.size()));
  where.Fail(fmt::format("{} has no method '{}' with {} arguments; it has: {}", type->name, text.method, count,
                         fmt::join(known, ", ")));
}

}  // namespace

Calls Calls::FromContent(const Value& value, const Reader& reader) {
  Calls result;
  if (value.is_scalar()) {
    result.calls_.push_back(Parse(value, reader));
    return result;
  }
  // Lists may nest, so that a template can put a parameter among its own calls.
  for (const Value& item : value.AsList())
    std::ranges::move(FromContent(item, reader).calls_, std::back_inserter(result.calls_));
  return result;
}

Calls::Call Calls::Parse(const Value& value, const Reader& reader) {
  const CallText text(value);
  const ClassReference wanted(text.class_name);
  if (!text.class_name.empty() && !wanted.type) value.Fail(fmt::format("unknown component '{}'", text.class_name));

  // `FindMethod` has matched the number of arguments, so each one below has a parameter to read
  // it.
  Call call{.method = &FindMethod(value, text, wanted.type), .passes_event_values = !text.has_brackets};
  for (size_t i = 0; i < text.arguments.size(); ++i)
    call.arguments.push_back(call.method->parameters[i](text.arguments[i], reader));

  // Looked up only when called, because "any" is not a path and a static method of a class needs
  // no object.
  const auto target = [&]() -> SceneObject& {
    return reader.Object(Value::Scalar(text.target.empty() ? "." : text.target, value.source()));
  };
  if (!wanted.type) {
    // Goes last, where the built-ins look for it.
    call.arguments.emplace_back(Ref<SceneObject>(target()));
  } else if (text.target == "any") {
    // Only the class is kept; `Run` looks for the component each time.
    call.any_of = wanted.type;
  } else if (!call.method->is_static) {
    // Without a target, the nearest object that has the component is taken; a named target must
    // have it itself.
    const SceneObject* object =
        text.target.empty() ? reader.Nearest(value, [&](const SceneObject& o) { return wanted.On(o) != nullptr; })
                            : &target();
    call.target = object ? wanted.On(*object) : nullptr;
    if (!call.target) value.Fail(fmt::format("no {} is there for \"{}\"", text.class_name, value.AsText()));
  }
  return call;
}

void Calls::RemapRefs(const CopyMap& map) {
  for (Call& call : calls_) {
    voidlark::RemapRefs(call.target, map);
    for (Argument& argument : call.arguments) {
      // The object of a `SetActive` or `Destroy` is among the arguments, so it has to be remapped
      // there.
      if (auto* object = std::get_if<Ref<SceneObject>>(&argument)) voidlark::RemapRefs(*object, map);
    }
  }
}

void Calls::Run(std::span<const Argument> event_values) const {
  for (const Call& call : calls_) {
    Component* target = call.any_of ? detail::FirstActive(call.any_of->index) : call.target.get();
    // Static methods run without a component, and that includes `SetActive` and `Destroy`.
    if (!target && !call.method->is_static) continue;
    Guarded(target, call.method->name.c_str(), [&] {
      if (!call.passes_event_values) return call.method->call(target, call.arguments);
      if (event_values.empty())
        throw std::invalid_argument("this event has no value to pass; write the call with brackets");
      // The event's value goes first, so that an object stays last: "./Lamp SetActive" run with
      // true becomes [true, Lamp]. Only the first of the event's values is passed.
      std::vector<Argument> arguments{event_values[0]};
      arguments.insert(arguments.end(), call.arguments.begin(), call.arguments.end());
      call.method->call(target, arguments);
    });
  }
}

}  // namespace voidlark
