#include "app/settings_file.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "platform/content/content.h"

namespace voidlark {

SettingsFile::SettingsFile(const std::filesystem::path& players_file) : defaults_(Content::Get().Source("settings")) {
  if (!std::filesystem::exists(players_file)) return;
  std::ifstream file(players_file);
  if (!file) throw ContentError(players_file.string() + ": cannot be read");
  overrides_ = Value::Parse((std::ostringstream() << file.rdbuf()).str(), players_file);
  for (const auto& [name, section] : overrides_.AsMap()) {
    if (!defaults_.Has(name)) section.Fail(fmt::format("unknown section '{}'", name));
  }
}

Value SettingsFile::Merged(std::string_view name) const {
  const Value& own = overrides_[name];
  std::vector<Value::Entry> entries(own.AsMap().begin(), own.AsMap().end());
  for (const Value::Entry& entry : defaults_.At(name).AsMap()) {
    if (!own.Has(entry.key)) entries.push_back(entry);
  }
  return Value::Map(std::move(entries), defaults_[name].source());
}

}  // namespace voidlark
