/*
 * Works out the "$" forms in a content text by recursive descent over its characters, with no
 * syntax tree. Substitute builds a Parser for one scalar, and Text copies plain characters until a
 * "$", then hands over to Variable or Primary. Within parentheses, Conditional calls Binary, which
 * goes through the levels of kOperators to Unary, Primary and Members. They share rest_, the text
 * still to be read, and live_, which lets a rejected branch be read past without its values being
 * used.
 */
#include "platform/content/expression.h"

#include <fmt/format.h>

#include <charconv>

#include "platform/content/content.h"

namespace voidlark {
namespace {

bool IsNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct Function {
  std::string_view name;
  size_t arity;
  double (*apply)(double, double);
};

constexpr double kRadians = std::numbers::pi / 180;
// Angles are in degrees: sin(30) gives 0.5 and atan2(1, 0) gives 90. Entries of arity 1 ignore
// their second number.
constexpr Function kFunctions[] = {
    {"sin", 1, [](double a, double) { return std::sin(a * kRadians); }},
    {"cos", 1, [](double a, double) { return std::cos(a * kRadians); }},
    {"atan2", 2, [](double y, double x) { return std::atan2(y, x) / kRadians; }},
    {"floor", 1, [](double a, double) { return std::floor(a); }},
    {"round", 1, [](double a, double) { return std::round(a); }},
    {"abs", 1, [](double a, double) { return std::abs(a); }},
    {"min", 2, [](double a, double b) { return std::min(a, b); }},
    {"max", 2, [](double a, double b) { return std::max(a, b); }},
    {"pow", 2, [](double a, double b) { return std::pow(a, b); }},
};

/// Loosest first; within a level, an operator comes before any that it begins with.
const std::vector<std::vector<std::string_view>> kOperators = {
    {"??"}, {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};

/// Parses and works out in one pass. The branch that a condition rejects is parsed but not worked out.
class Parser {
 public:
  Parser(const Value& scalar, const Scope& scope) : scalar_(scalar), rest_(scalar.AsText()), scope_(scope) {}

  Value Text() {
    std::string text;
    for (bool at_start = true; !rest_.empty(); at_start = false) {
      // A "$" before anything but a parenthesis or a name is plain text, so "$5" stays as it is.
      // "$$" gives one "$", so "$$name" comes out as "$name".
      if (Peek() != '$' || (Peek(1) != '(' && !IsNameStart(Peek(1)))) {
        text += Peek();
        rest_.remove_prefix(rest_.starts_with("$$") ? 2 : 1);
        continue;
      }
      rest_.remove_prefix(1);
      const Value part = Peek() == '(' ? Primary() : Members(Variable(Name()), /*in_text=*/true);
      // Returned unchanged, so a lone "$list" keeps its kind instead of turning into text. Within
      // a longer text a list, a map or null fails below.
      if (at_start && rest_.empty()) return part;
      if (!part.is_scalar()) Fail(fmt::format("{:.40} cannot stand within a text", part.ToString()));
      text += part.AsText();
    }
    return Value::Scalar(std::move(text), scalar_.source());
  }

 private:
  Value Conditional() {
    const Value condition = Binary(0);
    if (!Accept("?")) return condition;
    const Value yes = OnlyIf(IsTrue(condition), [&] { return Conditional(); });
    Expect(":");
    const Value no = OnlyIf(!IsTrue(condition), [&] { return Conditional(); });
    return IsTrue(condition) ? yes : no;
  }

  // Left to right within a level: 7 - 2 - 1 is (7 - 2) - 1 = 4. The right side is read one level
  // tighter, so in 1 + 2 * 3 it comes back as 6 and the sum is 7.
  Value Binary(size_t level) {
    if (level == kOperators.size()) return Unary();
    Value left = Binary(level + 1);
    for (;;) {
      const auto op = std::ranges::find_if(kOperators[level], [&](std::string_view o) { return Accept(o); });
      if (op == kOperators[level].end()) return left;
      // A settled left side is the result as it stands, not turned into true or false: 2 || 5
      // gives 2, and 0 || 5 gives 5. The right side must still be read, or rest_ would stop in
      // front of it.
      const bool settled =
          (*op == "??" && !left.is_null()) || (*op == "||" && IsTrue(left)) || (*op == "&&" && !IsTrue(left));
      const Value right = OnlyIf(!settled, [&] { return Binary(level + 1); });
      if (live_ && !settled) left = Apply(*op, left, right);
    }
  }

  Value Apply(std::string_view op, const Value& left, const Value& right) const {
    if (op == "??" || op == "||" || op == "&&") return right;
    if (op == "==" || op == "!=") {
      // Two numbers compare by value, so 1 == 1.0 holds; other pairs compare by their written
      // form. The last comparison flips the outcome for "!=".
      const bool numbers = left.is_number() && right.is_number();
      return Truth((numbers ? left.AsNumber() == right.AsNumber() : left.ToString() == right.ToString()) ==
                   (op == "=="));
    }
    const double a = NumberIn(left), b = NumberIn(right);
    if (op[0] == '<') return Truth(op == "<" ? a < b : a <= b);
    if (op[0] == '>') return Truth(op == ">" ? a > b : a >= b);
    // The remainder takes the sign of the divisor: -1 % 3 is -1 - floor(-1 / 3) * 3 = -1 + 3 = 2.
    return Number(op == "+"   ? a + b
                  : op == "-" ? a - b
                  : op == "*" ? a * b
                  : op == "/" ? a / b
                              : a - std::floor(a / b) * b);
  }

  Value Unary() {
    if (Accept("-")) return Number(-NumberIn(Unary()));
    if (Accept("!")) return Truth(!IsTrue(Unary()));
    return Members(Primary(), /*in_text=*/false);
  }

  Value Primary() {
    if (Accept("(")) {
      const Value inner = Conditional();
      Expect(")");
      return inner;
    }
    if (Accept("'")) {
      const std::string_view text = rest_.substr(0, rest_.find('\''));
      rest_.remove_prefix(text.size());
      Expect("'");
      return Value::Scalar(std::string(text), scalar_.source());
    }
    // Accept has skipped the spaces even though it matched nothing, which Peek and Name below rely
    // on.
    if (IsDigit(Peek())) {
      double number = 0;
      rest_.remove_prefix(std::from_chars(rest_.data(), rest_.data() + rest_.size(), number).ptr - rest_.data());
      return Number(number);
    }
    const std::string_view name = Name();
    if (name == "true" || name == "false") return Truth(name == "true");
    if (name == "null") return Value::Null(scalar_.source());
    return Peek() == '(' ? Call(name) : Variable(name);
  }

  Value Call(std::string_view name) {
    std::vector<Value> arguments;
    Expect("(");
    do arguments.push_back(Conditional());
    while (Accept(","));
    Expect(")");
    if (name == "len")
      return Number(arguments[0].is_map() ? arguments[0].AsMap().size() : arguments[0].AsList().size());
    if (name == "entry" && arguments.size() == 2) {
      const Value found = Member(arguments[0], arguments[1]);
      if (live_ && found.is_null())
        arguments[1].Fail(fmt::format("there is no '{}' in its table", arguments[1].AsText()));
      return found;
    }
    const Function* function = std::ranges::find(kFunctions, name, &Function::name);
    if (function == std::end(kFunctions)) Fail(fmt::format("unknown function '{}'", name));
    if (arguments.size() != function->arity) Fail(fmt::format("'{}' takes {} values", name, function->arity));
    // With one argument, front and back are the same value.
    return Number(function->apply(NumberIn(arguments.front()), NumberIn(arguments.back())));
  }

  /// A variable, or a data file by its folder and name: tables.levels.
  Value Variable(std::string_view name) {
    // Inner scopes come first, and a variable that is set to null still hides one further out.
    for (const Scope* scope = &scope_; scope; scope = scope->outer) {
      if (scope->variables.Has(name)) return scope->variables[name];
    }
    std::string id(name);
    // "tables.levels" tries the id "tables", then "tables/levels", and stops at the first that
    // exists; Members reads what follows. This also runs in a rejected branch, since only the
    // lookup tells where the name ends, so an unknown name fails there too.
    while (!Content::Get().Has(id)) {
      if (Peek() != '.') Fail(fmt::format("'{}' is neither a variable nor a data file", id));
      rest_.remove_prefix(1);
      id += fmt::format("/{}", Name());
    }
    return live_ ? Content::Get().Data(id) : Value();
  }

  /// Any ".key" and "[index]" that follow. Within a text, a dot after something that has no keys is just a dot.
  Value Members(Value value, bool in_text) {
    // No spaces are skipped before a "." or "[" has been seen, so in "$name [x]" the space and the
    // bracket stay plain text.
    for (;;) {
      if (Peek() == '.' && IsNameStart(Peek(1)) && !(in_text && value.is_scalar())) {
        rest_.remove_prefix(1);
        value = Member(value, Value::Scalar(std::string(Name()), scalar_.source()));
      } else if (Peek() == '[' && Accept("[")) {
        value = Member(value, Conditional());
        Expect("]");
      } else {
        return value;
      }
    }
  }

  Value Member(const Value& value, const Value& key) const {
    if (!live_ || value.is_null()) return Value::Null(scalar_.source());
    if (value.is_map()) return value.Has(key.AsText()) ? value[key.AsText()] : Value::Null(scalar_.source());
    const double index = NumberIn(key);
    if (!value.is_list() || index < 0 || index >= value.AsList().size())
      Fail(fmt::format("{:.40} has no item {}", value.ToString(), index));
    // The index counts from 0 and loses its fraction: 1.9 picks the second item.
    return value.AsList()[static_cast<size_t>(index)];
  }

  template <class Parse>
  Value OnlyIf(bool wanted, Parse parse) {
    // Within a rejected branch, nested branches stay rejected whatever their own condition says.
    const bool was_live = std::exchange(live_, live_ && wanted);
    const Value value = parse();
    live_ = was_live;
    return value;
  }

  std::string_view Name() {
    size_t length = 0;
    while (IsNameStart(Peek(length)) || (length > 0 && IsDigit(Peek(length)))) ++length;
    if (length == 0) Fail("expected a name or a value");
    return std::exchange(rest_, rest_.substr(length)).substr(0, length);
  }

  char Peek(size_t ahead = 0) const { return ahead < rest_.size() ? rest_[ahead] : '\0'; }

  bool Accept(std::string_view token) {
    while (Peek() == ' ') rest_.remove_prefix(1);
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  void Expect(std::string_view token) {
    if (!Accept(token)) Fail(fmt::format("expected '{}'", token));
  }

  double NumberIn(const Value& value) const {
    if (live_ && !value.is_number()) Fail(fmt::format("expected a number, found {:.40}", value.ToString()));
    // In a rejected branch any value passes as 0, since it may never have been worked out.
    return live_ ? value.AsNumber() : 0;
  }
  Value Number(double number) const { return NumberValue(number, scalar_.source()); }
  Value Truth(bool truth) const { return Value::Scalar(truth ? "true" : "false", scalar_.source()); }

  [[noreturn]] void Fail(std::string_view message) const {
    scalar_.Fail(fmt::format("{} in \"{}\"", message, scalar_.AsText()));
  }

  // rest_ and the names cut from it point into this scalar's text, so it must outlive the Parser.
  const Value& scalar_;
  std::string_view rest_;
  const Scope& scope_;
  bool live_ = true;
};

}  // namespace

Value Substitute(const Value& scalar, const Scope& scope) { return Parser(scalar, scope).Text(); }

// Null reaches AsList, which treats it as an empty list. A map counts as true even when it is
// empty.
bool IsTrue(const Value& value) {
  if (value.is_scalar())
    return value.is_number() ? value.AsNumber() != 0 : !value.AsText().empty() && value.AsText() != "false";
  return value.is_map() || !value.AsList().empty();
}

// Twelve digits hide binary rounding, so that 0.1 * 30 is the whole number 3; adding 0 turns -0 into 0.
Value NumberValue(double number, const Value::Source& source) {
  // Past twelve digits a whole number is rounded: 1234567890123 becomes 1.23456789012e+12.
  // Infinity becomes the text "inf", which is_number rejects.
  return Value::Scalar(fmt::format("{:.12g}", number + 0.0), source);
}

}  // namespace voidlark
