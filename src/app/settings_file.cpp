/*
 * Loads the game's own settings and the player's file, then lays one over the other a section at a
 * time. The constructor does all checking of the file itself, so `Merged` works on two parsed
 * values.
 */
#include "app/settings_file.h"

#include <fmt/format.h>

#include <fstream>
#include <system_error>

#include "platform/content/content.h"

namespace voidlark {
namespace {

/// Far more than every setting needs, and little enough that no file of it can make reading it costly.
constexpr std::uintmax_t kMostBytes = 16 * 1024;

}  // namespace

SettingsFile::SettingsFile(const std::filesystem::path& players_file) : defaults_(Content::Get().Source("settings")) {
  const std::string where = players_file.string();
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(players_file, error);
  // No file means no overrides. This test must come before that of `error`, which a missing file
  // may set as well.
  if (status.type() == std::filesystem::file_type::not_found) return;
  if (error) throw ContentError(fmt::format("{}: cannot be read ({})", where, error.message()));
  if (status.type() != std::filesystem::file_type::regular) throw ContentError(where + ": is not a file");
  std::ifstream file(players_file, std::ios::binary);
  // One byte more than is allowed, so that a file of 16385 bytes or more shows itself as too large
  // while one of 16384 passes.
  std::string text(kMostBytes + 1, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (file.bad() || !file.is_open()) throw ContentError(where + ": cannot be read");
  text.resize(static_cast<std::size_t>(file.gcount()));
  if (text.size() > kMostBytes) throw ContentError(fmt::format("{}: is larger than {} KB", where, kMostBytes / 1024));
  overrides_ = Value::Parse(text, where);
  for (const auto& [name, section] : overrides_.AsMap()) {
    if (!defaults_.Has(name)) section.Fail(fmt::format("unknown section '{}'", name));
  }
}

Value SettingsFile::Merged(std::string_view name) const {
  const Value& own = overrides_[name];
  std::vector<Value::Entry> entries(own.AsMap().begin(), own.AsMap().end());
  for (const Value::Entry& entry : defaults_.At(name).AsMap()) {
    // Replacement is by whole entry: a map that the player gives under a key takes the place of
    // the game's map, with no merging inside it.
    if (!own.Has(entry.key)) entries.push_back(entry);
  }
  return Value::Map(std::move(entries), defaults_[name].source());
}

}  // namespace voidlark
