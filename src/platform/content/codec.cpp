/*
 * Reads plain field types from content values, and holds the parts of the enum and list codecs
 * that do not depend on the type. Each reader stores its result in `out`, and a value of the wrong
 * shape is reported through Value::Fail with the form that was expected. ReadEnum and ItemsOf are
 * called from the templates in the header, while CopyOf serves their Remap functions.
 */
#include "platform/content/codec.h"

#include <charconv>

#include "platform/content/content.h"
#include "platform/scene/component.h"

namespace voidlark {

// On null the codec of Ref leaves its reference alone, so a copy goes on sharing whatever lies
// outside the copied tree.
Entity* CopyMap::CopyOf(const Entity* original) const {
  const auto found = copies_.find(original);
  return found == copies_.end() ? nullptr : found->second;
}

void Codec<bool>::Read(const Value& value, bool& out, const Reader&) { out = value.AsBool(); }
void Codec<int>::Read(const Value& value, int& out, const Reader&) { out = value.AsInt(); }
void Codec<float>::Read(const Value& value, float& out, const Reader&) { out = value.AsFloat(); }
void Codec<double>::Read(const Value& value, double& out, const Reader&) { out = value.AsNumber(); }
void Codec<std::string>::Read(const Value& value, std::string& out, const Reader&) { out = value.AsText(); }
void Codec<Value>::Read(const Value& value, Value& out, const Reader&) { out = value; }

void Codec<Vec2>::Read(const Value& value, Vec2& out, const Reader&) {
  if (value.is_scalar()) {
    out = Vec2(value.AsFloat());
    return;
  }
  const auto items = value.AsList();
  if (items.size() != 2) value.Fail("expected [x, y]");
  out = {items[0].AsFloat(), items[1].AsFloat()};
}

void Codec<Vec3>::Read(const Value& value, Vec3& out, const Reader&) {
  const auto items = value.AsList();
  if (items.size() != 2 && items.size() != 3) value.Fail("expected [x, y] or [x, y, z]");
  // [3, 4] becomes (3, 4, 0).
  out = {items[0].AsFloat(), items[1].AsFloat(), items.size() == 3 ? items[2].AsFloat() : 0};
}

void Codec<Color>::Read(const Value& value, Color& out, const Reader& reader) {
  if (value.is_list()) {
    const auto items = value.AsList();
    if (items.size() != 3 && items.size() != 4) value.Fail("expected [r, g, b] or [r, g, b, a]");
    // Channels in a list are stored as written, not divided by 255 like hex digits; a missing
    // alpha means 1.
    out = {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), items.size() == 4 ? items[3].AsFloat() : 1};
    return;
  }
  const std::string& text = value.AsText();
  if (!text.starts_with('#')) {
    const Value named = Content::Get().Data("tables/colors")[text];
    if (named.is_null())
      value.Fail(fmt::format("unknown colour '{}'; the names are in content/tables/colors.yaml", text));
    // The table's entry is read like any other colour, so it may be a list, hex digits or another
    // name.
    return Read(named, out, reader);
  }
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // The length includes the '#', which leaves six or eight digits, so the number fits 32 bits.
  // Parsing has to reach the end: "#12g456" stops at the g and fails.
  if ((text.size() != 7 && text.size() != 9) || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    value.Fail("expected \"#rrggbb\" or \"#rrggbbaa\"");
  }
  // Without alpha the digits move up and gain an opaque ff: "#ff8000" becomes 0xff8000ff, which
  // gives red 255/255 and green 128/255.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  out = {channel(24), channel(16), channel(8), channel(0)};
}

int detail::ReadEnum(const Value& value, std::span<const std::string_view> names) {
  if (value.is_number()) return value.AsInt();
  const auto found = std::ranges::find(names, value.AsText());
  // The position in `names` counts from kFirstEnumValue. Empty names mark values that have none,
  // so empty text must not match one of them.
  if (found != names.end() && !found->empty()) return static_cast<int>(found - names.begin()) + kFirstEnumValue;
  std::vector<std::string_view> known(names.begin(), names.end());
  std::erase(known, "");
  value.Fail(fmt::format("unknown value '{}'; expected one of {}", value.AsText(), fmt::join(known, ", ")));
}

std::vector<Value> detail::ItemsOf(const Value& list, const Reader& reader) {
  const auto means_children = [](const Value& item) { return item.is_scalar() && item.AsText().ends_with("/*"); };
  std::vector<Value> items;
  for (const Value& item : means_children(list) ? std::span(&list, 1) : list.AsList()) {
    if (!means_children(item)) {
      items.push_back(item);
      continue;
    }
    const std::string path = item.AsText().substr(0, item.AsText().size() - 2);
    const int count = reader.Object(Value::Scalar(path, item.source())).child_count();
    for (int i = 0; i < count; ++i) items.push_back(Value::Scalar(fmt::format("{}/#{}", path, i), item.source()));
  }
  return items;
}

}  // namespace voidlark
