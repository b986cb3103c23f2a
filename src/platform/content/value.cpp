/*
 * Turns YAML into immutable values that remember their file and line, and reads them back as
 * texts, numbers, lists and maps. Parse feeds the parser's events to Builder, which keeps a stack
 * of open lists and maps and adds each to its parent once it ends. A Value points to a shared,
 * constant Node, so copies share their contents. Reading a value as the wrong kind, like a parse
 * error, ends in Fail, which throws a ContentError.
 */
#include "platform/content/value.h"

#include <fmt/format.h>
#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <utility>

namespace voidlark {

struct Value::Node {
  Kind kind = Kind::Null;
  Source source;
  // Worked out once, when the value is built, from its own text or keys and from its children.
  bool has_expressions = false;
  std::string text;
  std::vector<Value> items;
  std::vector<Entry> entries;
};

namespace {

std::optional<double> ParseNumber(const std::string& text) {
  double number = 0;
  const char* end = text.data() + text.size();
  // from_chars takes no leading plus, so it is skipped. The whole text must be used up: "12px" and
  // "0x10" are not numbers, and neither are "inf" and "nan".
  const auto result = std::from_chars(text.data() + text.starts_with('+'), end, number);
  return result.ec == std::errc() && result.ptr == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

/// Builds values from the parser's events as they come, without a tree of its own in between. Anchors and aliases are
/// refused: an alias may point into itself, or nest, and so make a few lines stand for more than memory holds.
class Builder : public YAML::EventHandler {
 public:
  explicit Builder(std::shared_ptr<const std::string> file) : file_(std::move(file)) {}

  Value Take() { return std::move(result_); }

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}

  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    Refuse(mark, anchor);
    Add(Value::Null(At(mark)));
  }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override { Forbid(mark); }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
    Refuse(mark, anchor);
    // The tag is dropped, so a quoted "5" counts as a number just like a bare 5.
    Add(Value::Scalar(text, At(mark)));
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    Refuse(mark, anchor);
    open_.push_back({At(mark), false});
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    Refuse(mark, anchor);
    open_.push_back({At(mark), true});
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

 private:
  /// A list or a map still being read.
  struct Open {
    Value::Source source;
    bool is_map;
    std::vector<Value> items;
    std::vector<Value::Entry> entries;
    // Set between a key and its value; while it is empty, the next value to arrive is a key.
    std::optional<Value> key;
  };

  // The parser counts lines from 0.
  Value::Source At(const YAML::Mark& mark) const { return {file_, mark.line + 1}; }

  void Refuse(const YAML::Mark& mark, YAML::anchor_t anchor) const {
    if (anchor != YAML::NullAnchor) Forbid(mark);
  }
  [[noreturn]] void Forbid(const YAML::Mark& mark) const {
    // This null exists only to carry the place to Fail.
    Value::Null(At(mark)).Fail("anchors (&) and aliases (*) are not allowed");
  }

  void Add(Value value) {
    if (open_.empty()) {
      result_ = std::move(value);
      return;
    }
    Open& parent = open_.back();
    if (!parent.is_map) {
      parent.items.push_back(std::move(value));
    } else if (!parent.key) {
      parent.key = std::move(value);
    } else {
      // Emptying the key makes the next value a key again. A key that is a list, a map or null
      // fails in AsText.
      const Value key = *std::exchange(parent.key, std::nullopt);
      if (std::ranges::count(parent.entries, key.AsText(), &Value::Entry::key))
        key.Fail(fmt::format("'{}' is given twice", key.AsText()));
      // An empty value counts as written where its key is.
      parent.entries.push_back({key.AsText(), value.is_null() ? Value::Null(key.source()) : std::move(value)});
    }
  }

  void Close() {
    Open done = std::move(open_.back());
    // Popped first, so that Add sees the parent, or an empty stack for the outermost value.
    open_.pop_back();
    Add(done.is_map ? Value::Map(std::move(done.entries), std::move(done.source))
                    : Value::List(std::move(done.items), std::move(done.source)));
  }

  std::shared_ptr<const std::string> file_;
  std::vector<Open> open_;
  // Stays as it is if the file holds no document. It copies file_, which must therefore be
  // declared above it.
  Value result_ = Value::Null({file_, 0});
};

[[noreturn]] void Expected(const Value& value, std::string_view what) {
  value.Fail(fmt::format("expected {}, found {:.60}", what, value.ToString()));
}

}  // namespace

Value Value::Parse(const std::string& yaml, std::string file_name) {
  const auto file = std::make_shared<const std::string>(std::move(file_name));
  try {
    std::istringstream stream(yaml);
    YAML::Parser parser(stream);
    Builder builder(file);
    // Only the first document counts.
    parser.HandleNextDocument(builder);
    return builder.Take();
  } catch (const YAML::DeepRecursion& error) {
    // DeepRecursion is itself a YAML::Exception, so it has to be caught first to get its own
    // message.
    Null({file, error.mark.line + 1}).Fail("lists and maps are nested too deeply");
  } catch (const YAML::Exception& error) {
    Null({file, error.mark.line + 1}).Fail(error.msg);
  }
}

Value::Value(Node node) : node_(std::make_shared<const Node>(std::move(node))) {}

Value Value::Null(Source source) { return Value({.source = std::move(source)}); }

Value Value::Scalar(std::string text, Source source) {
  const bool has_expressions = text.find('$') != std::string::npos;
  return Value({Kind::Scalar, std::move(source), has_expressions, std::move(text)});
}

Value Value::List(std::vector<Value> items, Source source) {
  const bool has_expressions = std::ranges::any_of(items, &Value::has_expressions);
  return Value({Kind::List, std::move(source), has_expressions, {}, std::move(items)});
}

Value Value::Map(std::vector<Entry> entries, Source source) {
  const bool has_expressions = std::ranges::any_of(entries, [](const Entry& entry) {
    const std::string& key = entry.key;
    // These keys are forms in their own right, so they count even when nothing below them holds a
    // "$".
    return entry.value.has_expressions() || key.find('$') != std::string::npos || key == "repeat" || key == "if" ||
           key == "let" || key == "splice";
  });
  return Value({Kind::Map, std::move(source), has_expressions, {}, {}, std::move(entries)});
}

// A default Value has no Node and reads as a null without a place.
const Value::Node& Value::node() const {
  static const Node nothing;
  return node_ ? *node_ : nothing;
}

Value::Kind Value::kind() const { return node().kind; }
bool Value::is_number() const { return is_scalar() && ParseNumber(node().text); }
bool Value::has_expressions() const { return node().has_expressions; }
const Value::Source& Value::source() const { return node().source; }

const std::string& Value::AsText() const {
  if (!is_scalar()) Expected(*this, "a text");
  return node().text;
}

bool Value::AsBool() const {
  // The text is empty for null, a list or a map, so these fail as well.
  if (node().text != "true" && node().text != "false") Expected(*this, "true or false");
  return node().text == "true";
}

double Value::AsNumber() const {
  if (const auto number = ParseNumber(node().text)) return *number;
  Expected(*this, "a number");
}

float Value::AsFloat() const {
  const double number = AsNumber();
  // 1e39 is a valid double but lies beyond the largest float, about 3.4e38.
  if (std::abs(number) > std::numeric_limits<float>::max()) Expected(*this, "a smaller number");
  return static_cast<float>(number);
}

int Value::AsInt() const {
  const double number = AsNumber();
  // 2.0 passes and 2.5 fails. The limit is the same on both sides of zero, so the lowest number
  // accepted is -2147483647.
  if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max())
    Expected(*this, "a whole number");
  return static_cast<int>(number);
}

std::span<const Value> Value::AsList() const {
  // Null reads as an empty list. The span points into the Node, so a Value that shares the Node
  // must outlive it.
  if (!is_list() && !is_null()) Expected(*this, "a list");
  return node().items;
}

std::span<const Value::Entry> Value::AsMap() const {
  if (!is_map() && !is_null()) Expected(*this, "a map");
  return node().entries;
}

const Value& Value::operator[](std::string_view key) const {
  static const Value nothing;
  // A missing key, or a value that is no map, gives null rather than failing. That null has no
  // place, so its own Fail would name no file.
  const auto found = std::ranges::find(node().entries, key, &Entry::key);
  return found == node().entries.end() ? nothing : found->value;
}

bool Value::Has(std::string_view key) const { return std::ranges::count(node().entries, key, &Entry::key) > 0; }

const Value& Value::At(std::string_view key) const {
  // A key written with an empty value passes and gives null; only a missing one fails.
  if (!Has(key)) Fail(fmt::format("expected '{}' here", key));
  return (*this)[key];
}

std::string Value::ToString() const {
  if (is_null()) return "null";
  if (is_scalar()) return node().text;
  std::vector<std::string> parts;
  for (const Value& item : node().items) parts.push_back(item.ToString());
  for (const Entry& entry : node().entries) parts.push_back(entry.key + ": " + entry.value.ToString());
  // Gives forms such as {a: 1, b: [2, 3]}. Texts are not quoted, so the text "[1]" and a list
  // holding 1 look alike.
  return is_list() ? fmt::format("[{}]", fmt::join(parts, ", ")) : fmt::format("{{{}}}", fmt::join(parts, ", "));
}

void Value::Fail(std::string_view message) const {
  // A value without a file gives the message alone, with no place before it.
  if (!source().file) throw ContentError(std::string(message));
  throw ContentError(fmt::format("{}:{}: {}", *source().file, source().line, message));
}

}  // namespace voidlark
