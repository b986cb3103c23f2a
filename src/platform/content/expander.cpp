/*
 * Works authored content out in two stages. Evaluate replaces expressions, `let`, `if` and
 * `repeat` with plain values, looking variables up in a chain of Scopes. ResolveObject and
 * ResolveObjects then bring in the templates that objects name and lay each object's own changes
 * over them. ResolveTemplate joins the stages: it evaluates a template with its parameters and
 * resolves the result, so templates can build on other templates. Maps are rebuilt from Entries at
 * each step and carry a source along for error messages.
 */
#include "platform/content/expander.h"

#include <fmt/format.h>

#include "platform/content/content.h"

namespace voidlark {
namespace {

using Entries = std::vector<Value::Entry>;

Entries EntriesOf(const Value& map) { return {map.AsMap().begin(), map.AsMap().end()}; }

void Set(Entries& entries, const std::string& key, Value value) {
  // A key that exists keeps its position and a new one goes to the end. The order matters, since
  // Builder attaches components in the order of the keys.
  const auto found = std::ranges::find(entries, key, &Value::Entry::key);
  (found == entries.end() ? entries.emplace_back(Value::Entry{key}) : *found).value = std::move(value);
}

Value With(const Value& map, const std::string& key, Value value) {
  Entries entries = EntriesOf(map);
  Set(entries, key, std::move(value));
  return Value::Map(std::move(entries), map.source());
}

Value Without(const Value& map, std::initializer_list<std::string_view> keys) {
  Entries entries = EntriesOf(map);
  std::erase_if(entries, [&](const Value::Entry& entry) { return std::ranges::count(keys, entry.key) > 0; });
  return Value::Map(std::move(entries), map.source());
}

/// Each definition sees those before it; a `given` value takes a definition's place.
Scope Define(const Value& definitions, const Scope& outer, const Value& given = {}) {
  // The scope points to `outer` without owning it, so `outer` must outlive the result.
  Scope scope{{}, &outer};
  for (const auto& [name, value] : definitions.AsMap()) {
    // A null in `given` counts as not given. Later definitions see the given value: if `half` is
    // computed from `size`, giving a size of 6 makes `half` follow 6 instead of the default.
    scope.variables = With(scope.variables, name, given[name].is_null() ? Evaluate(value, scope) : given[name]);
  }
  return scope;
}

/// Nothing if its `if` fails.
std::optional<Value> EvaluateMap(const Value& map, const Scope& outer) {
  // `let` comes before `if`, so the condition can use the names defined beside it.
  const Scope scope = Define(map["let"], outer);
  if (map.Has("if") && !IsTrue(Evaluate(map["if"], scope))) return std::nullopt;
  Entries entries;
  for (const auto& [key, value] : map.AsMap()) {
    if (key == "let" || key == "if") continue;
    // A nested map goes straight to EvaluateMap because a failed `if` has to remove its key.
    // Evaluate would turn it into null and the key would stay.
    const auto result = value.is_map() && value.has_expressions() ? EvaluateMap(value, scope) : Evaluate(value, scope);
    if (!result) continue;
    const bool computed = key.find('$') != std::string::npos;
    entries.push_back({computed ? Substitute(Value::Scalar(key, value.source()), scope).AsText() : key, *result});
  }
  return Value::Map(std::move(entries), map.source());
}

void AppendItem(const Value& item, const Scope& scope, std::vector<Value>& items) {
  if (!item.is_map() || !item.has_expressions()) return items.push_back(Evaluate(item, scope));
  if (item["repeat"].is_map()) {
    // Without its `repeat` the item is an ordinary map, evaluated once per round. Its `if` is
    // therefore tested in each round and can leave out single ones.
    const Value body = Without(item, {"repeat"});
    for (const Value& round : Rounds(item["repeat"], scope)) {
      if (const auto result = EvaluateMap(body, {round, &scope})) {
        // A round adds the items of its `splice` list, or the value of `item`, or else the map
        // itself. Three rounds that each splice two items add six.
        const std::span<const Value> made = result->Has("splice")
                                                ? (*result)["splice"].AsList()
                                                : std::span(result->Has("item") ? &(*result)["item"] : &*result, 1);
        items.insert(items.end(), made.begin(), made.end());
      }
    }
  } else if (const auto result = EvaluateMap(item, scope)) {
    // Outside a repeat, `item` has no special meaning and stays an ordinary key.
    const std::span<const Value> made = result->Has("splice") ? (*result)["splice"].AsList() : std::span(&*result, 1);
    items.insert(items.end(), made.begin(), made.end());
  }
}

Value ResolveTemplate(const Value& id, const Value& given) {
  const std::string file = "templates/" + id.AsText();
  if (!Content::Get().Has(file)) id.Fail(fmt::format("unknown template '{}'", id.AsText()));
  const NestingGuard guard(id);
  const Value source = Content::Get().Source(file);
  // Checked before anything is evaluated, because Define only walks the declared parameters and
  // would silently ignore a misspelled one.
  for (const auto& [name, value] : given.AsMap()) {
    if (source["params"].Has(name)) continue;
    std::vector<std::string_view> names;
    for (const auto& parameter : source["params"].AsMap()) names.push_back(parameter.key);
    given.Fail(fmt::format("'{}' has no parameter '{}'; it has: {}", id.AsText(), name, fmt::join(names, ", ")));
  }
  // The template sees its own parameters and none of the caller's variables. The empty outer scope
  // is a temporary that lasts until the end of this statement; a Scope from Define kept in a
  // variable would point to a dead one.
  const Value object = ResolveObject(Evaluate(Without(source, {"params"}), Define(source["params"], {}, given)));
  // The default name is the last part of the id: "ui/panel" gives "panel". A template that builds
  // on another already has a name from its base and keeps it.
  return object.Has("name") ? object
                            : With(object, "name", Value::Scalar(file.substr(file.rfind('/') + 1), source.source()));
}

Value Extend(const Value& base, const Value& changes);

/// Applies `changes` to the descendant at `path`.
Value Override(const Value& object, std::string_view path, const Value& changes) {
  // One step of the path is taken per call: "Panel/Title" finds Panel here and passes "Title" on.
  // Each level then rebuilds its list of children around the changed one. Among children with the
  // same name the first is taken.
  const size_t slash = path.find('/');
  std::vector<Value> children(object["children"].AsList().begin(), object["children"].AsList().end());
  const auto child =
      std::ranges::find(children, path.substr(0, slash), [](const Value& c) { return c["name"].ToString(); });
  if (child == children.end())
    changes.Fail(fmt::format("'{}' has no child '{}'", object["name"].ToString(), path.substr(0, slash)));
  *child =
      slash == std::string_view::npos ? Extend(*child, changes) : Override(*child, path.substr(slash + 1), changes);
  return With(object, "children", Value::List(std::move(children), object.source()));
}

/// Lays an object over a resolved one: components merge field by field, and children are added after the base's.
Value Extend(const Value& base, const Value& changes) {
  Entries entries = EntriesOf(base);
  for (const auto& [key, value] : changes.AsMap()) {
    // These keys are instructions for resolving and must not reach the result, where Builder would
    // take them for components.
    if (key == "from" || key == "with" || key == "override") continue;
    if (key == "children") {
      std::vector<Value> children(base[key].AsList().begin(), base[key].AsList().end());
      // The base's children are resolved already, so only the added ones are resolved here.
      const Value added = ResolveObjects(value);
      children.insert(children.end(), added.AsList().begin(), added.AsList().end());
      Set(entries, key, Value::List(std::move(children), value.source()));
    } else if (base[key].is_map() && value.is_map()) {
      // The merge goes one level deep: a change to `size` keeps the base's `color`, but a field
      // that is itself a map is replaced whole.
      Entries fields = EntriesOf(base[key]);
      for (const auto& field : value.AsMap()) Set(fields, field.key, field.value);
      Set(entries, key, Value::Map(std::move(fields), value.source()));
    } else if (!value.is_null() || !base.Has(key)) {
      Set(entries, key, value);
    }
  }
  Value object = Value::Map(std::move(entries), changes.source());
  // Overrides come last, so they can also reach children that this same object adds.
  for (const auto& [path, change] : changes["override"].AsMap()) object = Override(object, path, change);
  return object;
}

}  // namespace

Value Evaluate(const Value& value, const Scope& scope) {
  if (!value.has_expressions()) return value;
  if (value.is_scalar()) return Substitute(value, scope);
  // A map whose `if` fails becomes null here, as there is no surrounding map or list to leave it
  // out of.
  if (value.is_map()) return EvaluateMap(value, scope).value_or(Value::Null(value.source()));
  std::vector<Value> items;
  for (const Value& item : value.AsList()) AppendItem(item, scope, items);
  return Value::List(std::move(items), value.source());
}

std::vector<Value> Rounds(const Value& written, const Scope& scope) {
  const Value repeat = Evaluate(written, scope);
  if (const Value unknown = Without(repeat, {"count", "over", "from", "as", "index"}); !unknown.AsMap().empty()) {
    repeat.Fail(fmt::format("unknown key '{}'; expected count or over, from, as, index", unknown.AsMap()[0].key));
  }
  const int first = repeat.Has("from") ? repeat["from"].AsInt() : 0;
  // `over` takes precedence, and `count` is required only without it. A count of zero or less
  // gives no rounds.
  const int count = repeat.Has("over") ? static_cast<int>(repeat["over"].AsList().size()) : repeat.At("count").AsInt();
  std::vector<Value> rounds;
  for (int i = 0; i < count; ++i) {
    // `from` shifts the numbers and skips no items: over [a, b] with from 1 pairs a with 1 and b
    // with 2. With count 3 and from 1, the variable named by `as` runs through 1, 2 and 3.
    const Value number = NumberValue(first + i, repeat.source());
    Entries variables;
    if (repeat.Has("as"))
      variables.push_back({repeat["as"].AsText(), repeat.Has("over") ? repeat["over"].AsList()[i] : number});
    if (repeat.Has("index")) variables.push_back({repeat["index"].AsText(), number});
    rounds.push_back(Value::Map(std::move(variables), repeat.source()));
  }
  return rounds;
}

Value ResolveObject(const Value& object) {
  if (!object.is_map()) object.Fail("expected an object: a map with a name and components");
  if (object["from"].is_null() && object.Has("with")) object.Fail("'with' needs a 'from'");
  // An object without a template is laid over an empty value, so its children and overrides are
  // still resolved.
  return Extend(object["from"].is_null() ? Value() : ResolveTemplate(object["from"], object["with"]), object);
}

Value ResolveObjects(const Value& objects) {
  std::vector<Value> resolved;
  for (const Value& object : objects.AsList()) {
    if (object.Has("include")) {
      // An include is replaced by the children of its template, so one with three children adds
      // three objects and its own root is dropped. Changes are applied first, which lets the
      // include add to those children or override them.
      const Value group = Extend(ResolveTemplate(object["include"], object["with"]), Without(object, {"include"}));
      resolved.insert(resolved.end(), group["children"].AsList().begin(), group["children"].AsList().end());
    } else {
      resolved.push_back(ResolveObject(object));
    }
  }
  return Value::List(std::move(resolved), objects.source());
}

}  // namespace voidlark
