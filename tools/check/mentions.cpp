#include "check/mentions.h"

#include <fstream>

#include "platform/content/content.h"
#include "platform/core/paths.h"

namespace voidlark {
namespace {

/// Of a format such as "ship/guns/{}", the beginning counts.
void AddQuoted(const std::filesystem::path& source, std::set<std::string>& names) {
  std::ifstream file(source);
  for (std::string line; std::getline(file, line);) {
    for (size_t open = line.find('"'); open != std::string::npos;) {
      const size_t close = line.find('"', open + 1);
      if (close == std::string::npos) break;
      const std::string text = line.substr(open + 1, close - open - 1);
      names.insert(text.substr(0, text.find('{')));
      open = line.find('"', close + 1);
    }
  }
}

void AddScalars(const Value& value, std::set<std::string>& names) {
  if (value.is_scalar()) names.insert(value.AsText());
  if (value.is_list()) {
    for (const Value& item : value.AsList()) AddScalars(item, names);
  }
  if (value.is_map()) {
    for (const Value::Entry& entry : value.AsMap()) AddScalars(entry.value, names);
  }
}

}  // namespace

Mentions::Mentions() {
  std::error_code absent;
  for (const auto& file : std::filesystem::recursive_directory_iterator(ContentFolder() / ".." / "src", absent)) {
    if (file.is_regular_file()) AddQuoted(file.path(), names_);
  }
  for (const char* folder : {"tables", "waves"}) {
    for (const std::string& file : Content::Get().List(folder)) AddScalars(Content::Get().Data(file), names_);
  }
}

bool Mentions::Has(const std::string& name) const {
  for (size_t cut = 1; cut < name.size(); ++cut) {
    if (names_.contains(name.substr(0, cut)) && names_.contains(name.substr(cut))) return true;
  }
  return names_.contains(name);
}

}  // namespace voidlark
