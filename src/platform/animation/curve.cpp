/*
 * Turns a time into a value by way of eased keys. A `Value` from content becomes a list of keys in
 * order of time when `Keyframes` is built; `At` then wraps the time, finds the two keys around it
 * and blends them with `Eased`. `Curve` is the case of one number: it spreads its keys over 0..1,
 * reads only x of each sample and answers 0 while it has no keys.
 */
#include "platform/animation/curve.h"

#include "platform/content/codec.h"

namespace voidlark {
namespace {

// Four parabolas that meet at 1. At t = 4/11 the first gives 7.5625 * 16/121 = 1, and the second
// gives 0.25 + 0.75 = 1, so there is no jump at the seam.
float Bounced(float t) {
  const auto arc = [t](float middle, float top) { return 7.5625f * (t - middle / 11) * (t - middle / 11) + top; };
  if (t < 4 / 11.f) return arc(0, 0);
  if (t < 8 / 11.f) return arc(6, 0.75f);
  return t < 10 / 11.f ? arc(9, 0.9375f) : arc(10.5f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float progress) {
  const float t = Clamp01(progress), rest = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return t * t * t;
    case Ease::Out: return 1 - rest * rest * rest;
    case Ease::InOut: return t * t * (3 - 2 * t);
    // Goes above 1 once 2.7 * rest is below 1.7, at a t of about 0.37, and comes back to exactly 1
    // at the end.
    case Ease::Back: return 1 - rest * rest * (2.7f * rest - 1.7f);
    case Ease::Bounce: return Bounced(t);
    case Ease::Step: return t < 1 ? 0 : 1;
  }
  return t;
}

Keyframes::Keyframes(const Value& value, float span, Ease ease, const std::function<Sample(const Value&)>& read) {
  if (value.is_list()) {
    const auto items = value.AsList();
    // Over a span of 1, three items land at 0, 0.5 and 1, but with `Step` at 0, 1/3 and 2/3, so
    // that the last one is also held for a while. A single item counts as one gap, which avoids a
    // division by zero.
    const size_t gaps = ease == Ease::Step || items.size() < 2 ? items.size() : items.size() - 1;
    for (const Value& item : items) {
      keys_.push_back({span * static_cast<float>(keys_.size()) / static_cast<float>(gaps), read(item), ease});
    }
  } else if (value.is_map()) {
    const Reader reader;
    // Read ahead of the loop, so it is the default for every key wherever it stands in the map.
    if (value.Has("ease")) ease = reader.Read<Ease>(value["ease"]);
    if (value.Has("wrap")) wrap_ = reader.Read<Wrap>(value["wrap"]);
    for (const auto& [label, item] : value.AsMap()) {
      if (label == "ease" || label == "wrap") continue;
      const auto word = [&item = item](std::string text) { return Value::Scalar(std::move(text), item.source()); };
      const size_t space = label.find(' ');
      const float time = word(label.substr(0, space)).AsFloat();
      // Equal times pass and make a jump, since `At` looks for the first key later than the time.
      if (!keys_.empty() && time < end_time()) item.Fail("expected keys in order of time");
      keys_.push_back(
          {time, read(item), space == label.npos ? ease : reader.Read<Ease>(word(label.substr(space + 1)))});
    }
  } else {
    keys_.push_back({0, read(value)});
  }
  // Also reached by a map with nothing but `ease` and `wrap`. `At` and `end_time` rely on there
  // being a key.
  if (keys_.empty()) value.Fail("expected at least one key");
}

Keyframes::Sample Keyframes::At(float time) const {
  const float start = keys_.front().time, span = end_time() - start;
  if (wrap_ != Wrap::Clamp && span > 0) {
    // Wrapped relative to the first key, which need not be at 0: with keys from 1 to 3, a looping
    // time of 4 becomes 1 + 1 = 2.
    time = start + (wrap_ == Wrap::Loop ? Repeat(time - start, span) : PingPong(time - start, span));
  }
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return next->value;
  const Key& previous = next[-1];
  if (next == keys_.end()) return previous.value;
  // The ease is that of the key being approached, so `0.2 Out: 1` shapes the stretch before 0.2.
  return previous.value +
         (next->value - previous.value) * Eased(next->ease, InverseLerp(previous.time, next->time, time));
}

Curve::Curve(std::initializer_list<float> values) {
  std::vector<Keyframes::Key> keys;
  for (const float value : values) {
    const float time = InverseLerp(0, static_cast<float>(values.size() - 1), static_cast<float>(keys.size()));
    keys.push_back({time, Keyframes::Sample(value)});
  }
  // An empty list leaves the pointer null, as in a default curve.
  if (!keys.empty()) keys_ = std::make_shared<Keyframes>(std::move(keys));
}

Curve Curve::FromContent(const Value& value) {
  Curve curve;
  curve.keys_ = std::make_shared<Keyframes>(value, 1.f, Ease::Linear,
                                            [](const Value& item) { return Keyframes::Sample(item.AsFloat()); });
  return curve;
}

}  // namespace voidlark
