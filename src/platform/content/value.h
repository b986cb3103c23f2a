#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace voidlark {

/// A mistake in authored content. Its text begins with the file and line.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A piece of parsed YAML that remembers where it was written. Immutable, cheap to copy and safe on any thread.
/// The `As...` accessors and `Fail` throw a `ContentError`.
class Value {
 public:
  enum class Kind { Null, Scalar, List, Map };
  struct Entry;

  struct Source {
    std::shared_ptr<const std::string> file;
    int line = 0;
  };

  Value() = default;
  static Value Parse(const std::string& yaml, std::string file_name);
  static Value Null(Source source);
  static Value Scalar(std::string text, Source source);
  static Value List(std::vector<Value> items, Source source);
  static Value Map(std::vector<Entry> entries, Source source);

  Kind kind() const;
  bool is_null() const { return kind() == Kind::Null; }
  bool is_scalar() const { return kind() == Kind::Scalar; }
  bool is_list() const { return kind() == Kind::List; }
  bool is_map() const { return kind() == Kind::Map; }
  bool is_number() const;
  /// Whether anything within it has to be worked out: a "$", or a key such as `repeat`.
  bool has_expressions() const;

  const std::string& AsText() const;
  bool AsBool() const;
  double AsNumber() const;
  float AsFloat() const;
  int AsInt() const;
  /// Null counts as empty.
  std::span<const Value> AsList() const;
  std::span<const Entry> AsMap() const;

  /// The value under a key of a map; null if there is none.
  const Value& operator[](std::string_view key) const;
  bool Has(std::string_view key) const;
  /// The value under a key that must be there.
  const Value& At(std::string_view key) const;

  const Source& source() const;
  /// On one line, in flow style.
  std::string ToString() const;
  [[noreturn]] void Fail(std::string_view message) const;

 private:
  struct Node;
  explicit Value(Node node);
  const Node& node() const;

  std::shared_ptr<const Node> node_;
};

struct Value::Entry {
  std::string key;
  Value value;
};

}  // namespace voidlark
