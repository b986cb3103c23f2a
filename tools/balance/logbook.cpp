/*
 * Writes a table of flights to the standard output and, if one is named, to a file. The header
 * goes out on construction. Each later line joins a flight to the coins and the ship as they stand
 * at the moment of the call.
 */
#include "balance/logbook.h"

#include <fmt/format.h>

#include <iostream>

#include "balance/first_ship.h"
#include "foundation/balances.h"
#include "ship/ship_data.h"

namespace voidlark::balance {

const char* NameOf(Difficulty difficulty) {
  // The names must stay in the order of the enum, as must the outcomes below.
  return std::array{"normal", "hard", "insane"}[static_cast<int>(difficulty)];
}

Logbook::Logbook(const std::filesystem::path& file) {
  if (!file.empty()) {
    file_.open(file);
    if (!file_) throw std::runtime_error("cannot write " + file.string());
  }
  Write("level,difficulty,outcome,seconds,waves,coins,power,fire,stages");
}

void Logbook::Enter(const Flight& flight) {
  constexpr const char* kOutcomes[] = {"won", "lost", "stalled"};
  const shipData& ship = FirstShip();
  // Spaces between the wave times keep them in one column, as in "12 15". The stage is raised by
  // one, so -1 is written as 0.
  Write(fmt::format("{},{},{},{:.0f},{},{},{},{},{}", flight.level, NameOf(flight.difficulty),
                    kOutcomes[static_cast<int>(flight.outcome)], flight.seconds, fmt::join(flight.wave_seconds, " "),
                    Balances::Coins(), ship.shipPower, ship.fireLevel, ship.shipStage + 1));
}

void Logbook::Write(const std::string& line) {
  // std::endl flushes each line, so the table is kept up to the last flight if the run breaks off.
  std::cout << line << std::endl;
  if (file_.is_open()) file_ << line << std::endl;
}

}  // namespace voidlark::balance
