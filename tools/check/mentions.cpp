#include "check/mentions.h"

#include <cctype>
#include <fstream>

#include "platform/content/content.h"
#include "platform/core/paths.h"

namespace voidlark {
namespace {

/// The identifier that follows `prefix` on the line, after the next `then` if one is given.
std::string NameAfter(const std::string& line, std::string_view prefix, char then = 0) {
  size_t begin = line.find(prefix);
  if (begin == std::string::npos) return "";
  begin += prefix.size();
  if (then != 0) {
    begin = line.find(then, begin);
    if (begin == std::string::npos) return "";
    ++begin;
  }
  size_t end = begin;
  while (end < line.size() && (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_')) ++end;
  return line.substr(begin, end - begin);
}

/// Of a format such as "ship/guns/{}", the beginning counts. A component that the code adds to an object, or makes
/// as a service on an object of its own name, needs no scene.
void AddQuoted(const std::filesystem::path& source, std::set<std::string>& names, std::set<std::string>& added) {
  std::ifstream file(source);
  for (std::string line; std::getline(file, line);) {
    added.insert(NameAfter(line, "AddComponent<"));
    added.insert(NameAfter(line, "EnsureInstance(", '"'));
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
    if (file.is_regular_file()) AddQuoted(file.path(), names_, added_);
  }
  for (const char* folder : {"tables", "waves"}) {
    for (const std::string& file : Content::Get().List(folder)) AddScalars(Content::Get().Data(file), names_);
  }
}

bool Mentions::AddedByCode(const std::string& component) const { return added_.contains(component); }

bool Mentions::Has(const std::string& name) const {
  for (size_t cut = 1; cut < name.size(); ++cut) {
    if (names_.contains(name.substr(0, cut)) && names_.contains(name.substr(cut))) return true;
  }
  return names_.contains(name);
}

}  // namespace voidlark
