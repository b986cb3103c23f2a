#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/codec.h"
#include "platform/content/value.h"
#include "platform/core/singleton.h"

namespace voidlark {

/// The authored YAML files, each parsed once. A file's id is its path below content/ without ".yaml". Safe on any
/// thread.
class Content : public Singleton<Content> {
 public:
  explicit Content(std::filesystem::path folder);

  /// Adds or replaces a file that is not on disk: for tests and tools.
  void Provide(const std::string& id, const std::string& yaml);

  bool Has(std::string_view id) const;
  /// The ids of all files below a folder, sorted.
  std::vector<std::string> List(std::string_view folder) const;
  /// A file as it was written.
  Value Source(std::string_view id);
  /// A data file such as "tables/levels", with its expressions and repetitions worked out.
  Value Data(std::string_view id);

  std::vector<std::string> SceneNames();
  bool HasScene(std::string_view name);
  /// The list of a scene's root objects, with their templates worked in.
  Value ExpandScene(std::string_view name);

  /// Records that something asked for a file or an asset ("templates/ui/panel", "art/icons/coin", "sound/click",
  /// "components/Sprite"), so that the content check can list the rest.
  void NoteUse(std::string id);
  std::set<std::string> used() const;

 private:
  struct SceneEntry {
    std::string file;
    Value variables;
  };
  using SceneIndex = std::map<std::string, SceneEntry, std::less<>>;
  std::shared_ptr<const SceneIndex> Scenes();

  const std::filesystem::path folder_;
  mutable std::mutex mutex_;
  std::set<std::string, std::less<>> ids_;
  std::map<std::string, Value, std::less<>> sources_, data_;
  std::shared_ptr<const SceneIndex> scenes_;
  std::set<std::string> used_;
};

/// Reads a data file into a described record, a list or anything else that a field can be.
template <class T>
T ReadData(std::string_view id) {
  return Reader().Read<T>(Content::Get().Data(id));
}

}  // namespace voidlark
