/*
 * Builds events and runs, and converts event values between numbers and text. An event keeps its
 * value as text whatever its kind: the number constructors format into it, and `IntValue` and
 * `FloatValue` parse it again on each call.
 */
#include "server/records.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "platform/net/crypto.h"
#include "server/parse_number.h"

namespace voidlark::wire {
namespace {

template <class Number>
Number EventNumber(std::string_view value) {
  // The whole text has to parse, so as an int "12" gives 12, while "1.5", "12 " and an empty text
  // throw.
  if (const auto number = ParseNumber<Number>(value)) return *number;
  throw std::runtime_error("the value of a run's event is not a number");
}

}  // namespace

EventObject::EventObject(float timeStamp, EventID eventID, std::string eventValue)
    : timeStamp(timeStamp), eventID(eventID), eventValue(std::move(eventValue)) {}

EventObject::EventObject(float timeStamp, EventID eventID, int eventValue)
    : EventObject(timeStamp, eventID, fmt::to_string(eventValue)) {}

EventObject::EventObject(float timeStamp, EventID eventID, float eventValue)
    : EventObject(timeStamp, eventID, fmt::to_string(eventValue)) {}

int EventObject::IntValue() const { return EventNumber<int>(eventValue); }

float EventObject::FloatValue() const { return EventNumber<float>(eventValue); }

PvpRunObject::PvpRunObject(std::vector<WaveObject> waves, float combatPower, std::string gameMode)
    : PvpRunObject(NewGuid(), std::move(waves), combatPower, std::move(gameMode)) {}

// Stamps the current format version, which a default-constructed run lacks: its version is 0.
PvpRunObject::PvpRunObject(std::string gameId, std::vector<WaveObject> waves, float combatPower, std::string gameMode)
    : version(kPvpRunVersion),
      combatPower(combatPower),
      gameId(std::move(gameId)),
      gameMode(std::move(gameMode)),
      data{.waves = std::move(waves)} {}

// The body of `ToJson` is in records_json.cpp, so this links only because `MESSAGE` instantiates
// it there for this type.
std::string UserObject::Data::ToString() const { return ToJson(*this); }

std::string UserObject::ToString() const { return ToJson(*this); }

}  // namespace voidlark::wire
