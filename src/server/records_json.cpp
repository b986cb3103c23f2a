// The JSON form of the wire records.

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

#include "server/records.h"

namespace voidlark::wire {
namespace {

// The keys of each record, in the order they are written.
#define KEY(field) std::pair(#field, &Record::field)
// Defines an overload of `KeysOf` that pairs each key with a pointer to its field; the argument
// only picks the overload. A field left out of the list is neither written nor read. The alias
// goes unused when the list is empty.
#define KEYS(Type, ...)                   \
  constexpr auto KeysOf(const Type&) {    \
    using Record [[maybe_unused]] = Type; \
    return std::make_tuple(__VA_ARGS__);  \
  }

KEYS(EventObject, KEY(timeStamp), KEY(eventID), KEY(eventValue))
KEYS(WaveObject, KEY(waveName), KEY(healthMultiplier))
KEYS(PvpRunObject::Data, KEY(victory), KEY(waves), KEY(runtimeEvents))
KEYS(PvpRunObject, KEY(version), KEY(id), KEY(userId), KEY(runtime), KEY(combatPower), KEY(gameId), KEY(gameMode),
     KEY(wave), KEY(data))
KEYS(GetOpponentsResponse, KEY(runs))
KEYS(UserObject::Data, KEY(name))
KEYS(UserObject, KEY(id), KEY(username), KEY(data))
KEYS(LoginRequest, KEY(username), KEY(password))
KEYS(LoginResponse, KEY(token), KEY(user), KEY(runtimes))
KEYS(LeaderboardObject, KEY(user_id), KEY(name), KEY(value), KEY(position))
KEYS(GetLeaderboardResponse, KEY(user_id), KEY(value), KEY(position), KEY(total), KEY(leaderboard))
KEYS(UserRankObject::Data)
KEYS(UserRankObject, KEY(id), KEY(userId), KEY(version), KEY(leaderboardId), KEY(leaderboardType), KEY(value),
     KEY(data))
KEYS(IdResponse, KEY(id))
KEYS(ErrorResponse, KEY(error))
KEYS(GetServerTimeResponse, KEY(time))
KEYS(MediationData::Chartboost, KEY(app_id), KEY(app_signature))
KEYS(MediationData::AppLovin, KEY(app_bundle_id_or_package_name), KEY(sdk_key))
KEYS(MediationData::Admob, KEY(interstitial_ad_unit_id), KEY(rewarded_video_ad_unit_id), KEY(smart_banner))
KEYS(MediationData::Vungle, KEY(app_id), KEY(interstitial_placement_id), KEY(rewarded_placement_id))
KEYS(MediationData::AdColony, KEY(app_id), KEY(interstitial_video_zone_id), KEY(rewarded_video_zone_id))
KEYS(MediationData, KEY(version), KEY(chartboost), KEY(applovin), KEY(admob), KEY(vungle), KEY(adcolony),
     KEY(interstitial_timer), KEY(interstitial), KEY(rewarded), KEY(app_version))

template <class Value>
concept IsRecord = requires(const Value& value) {
  // Finds the overloads declared above it, so a new `KEYS` line must stand before this concept.
  KeysOf(value);
};

// A string has a `value_type` too, but it is not a vector of it, so it is handled as a plain
// value.
template <class Value>
concept IsList = std::is_same_v<Value, std::vector<typename Value::value_type>>;

template <class Value>
nlohmann::ordered_json Write(const Value& value) {
  if constexpr (IsRecord<Value>) {
    auto object = nlohmann::ordered_json::object();
    // The fold runs left to right and `ordered_json` keeps the order of insertion, so keys come
    // out as `KEYS` lists them.
    std::apply([&](auto... keys) { ((object[keys.first] = Write(value.*keys.second)), ...); }, KeysOf(value));
    return object;
  } else if constexpr (IsList<Value>) {
    auto array = nlohmann::ordered_json::array();
    for (const auto& item : value) array.push_back(Write(item));
    return array;
  } else {
    // Texts, numbers and flags convert directly, and an enum becomes its number: `StartWave` is
    // written as 100.
    return value;
  }
}

void Expect(bool holds, const char* key, const char* kind) {
  if (!holds) throw std::runtime_error(fmt::format("{} must be {}", key, kind));
}

/// Whether `json` is a number that `Number` can hold.
template <class Number>
bool Fits(const nlohmann::json& json) {
  // Compares magnitudes, so for an int 2147483647 fits, while 2147483648 and -2147483648 do not.
  // Fractions are let through: 3.7 passes and is cut to 3 when stored in an int.
  return json.is_number() && std::abs(json.get<double>()) <= static_cast<double>(std::numeric_limits<Number>::max());
}

template <class Value>
void Read(const nlohmann::json& json, const char* key, Value& value) {
  // Null counts as a missing key. In a list it still adds a default item, since the item is
  // appended before it is read.
  if (json.is_null()) return;
  if constexpr (IsRecord<Value>) {
    Expect(json.is_object(), key, "an object");
    [[maybe_unused]] const auto readKey = [&](const char* name, auto& field) {
      if (const auto found = json.find(name); found != json.end()) Read(*found, name, field);
    };
    std::apply([&](auto... keys) { (readKey(keys.first, value.*keys.second), ...); }, KeysOf(value));
  } else if constexpr (IsList<Value>) {
    Expect(json.is_array(), key, "a list");
    // Items have no key of their own, so their errors name the list's.
    for (const auto& item : json) Read(item, key, value.emplace_back());
  } else {
    if constexpr (std::is_same_v<Value, std::string>) {
      Expect(json.is_string(), key, "a text");
    } else if constexpr (std::is_same_v<Value, bool>) {
      Expect(json.is_boolean(), key, "true or false");
    } else {
      // An enum is checked as an int and not against its named values, so an event of an unknown
      // kind can still be read.
      Expect(Fits<std::conditional_t<std::is_enum_v<Value>, int, Value>>(json), key, "a number in range");
    }
    json.get_to(value);
  }
}

}  // namespace

template <class Record>
std::string ToJson(const Record& record) {
  // Bytes that are not valid UTF-8 become U+FFFD; the default handler would throw on them. The -1
  // keeps the text on one line.
  return Write(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class Record>
Record FromJson(std::string_view text) {
  // The parser's own errors quote the text, which may hold a password or a token.
  const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  // Text that does not parse gives a discarded value, which is no object and fails here. A bare
  // `null` must be stopped here too, because `Read` would accept it and leave a default record.
  Expect(json.is_object(), "the body", "a JSON object");
  Record record;
  Read(json, "the body", record);
  return record;
}

// The template bodies are visible only here, so other files can link only the records listed
// below. Those that occur just inside others, such as `WaveObject`, need no more than their
// `KEYS`.
#define MESSAGE(Type)                       \
  template std::string ToJson(const Type&); \
  template Type FromJson(std::string_view);

MESSAGE(PvpRunObject)
MESSAGE(GetOpponentsResponse)
MESSAGE(UserObject::Data)
MESSAGE(UserObject)
MESSAGE(LoginRequest)
MESSAGE(LoginResponse)
MESSAGE(GetLeaderboardResponse)
MESSAGE(UserRankObject)
MESSAGE(IdResponse)
MESSAGE(ErrorResponse)
MESSAGE(GetServerTimeResponse)
MESSAGE(MediationData)

}  // namespace voidlark::wire
