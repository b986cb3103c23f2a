/*
 * Finds the authored files and caches what is made from them. The constructor only lists ids;
 * Source parses a file on its first request, Data evaluates that result, and Scenes maps each
 * scene name to its file and variables, from which ExpandScene produces the objects. One mutex
 * guards all of this state. It is released while files are parsed or evaluated, because that work
 * calls back into methods that lock it.
 */
#include "platform/content/content.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "platform/content/expander.h"

namespace voidlark {
namespace {

/// Looks a file up in a cache, making it outside the lock if it is missing.
template <class Cache, class Make>
Value Cached(std::mutex& mutex, Cache& cache, std::string_view id, Make make) {
  {
    const std::lock_guard lock(mutex);
    if (const auto found = cache.find(id); found != cache.end()) return found->second;
  }
  const Value made = make();
  const std::lock_guard lock(mutex);
  // If two threads made the same entry, emplace keeps the first and both return that one.
  return cache.emplace(id, made).first->second;
}

}  // namespace

Content::Content(std::filesystem::path folder) : folder_(std::move(folder)) {
  if (!std::filesystem::is_directory(folder_))
    throw ContentError(fmt::format("the game's content is missing from {}", folder_.string()));
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder_)) {
    // Ids are relative and lose their extension: tables/colors.yaml below the folder becomes
    // "tables/colors".
    if (file.path().extension() == ".yaml")
      ids_.insert(file.path().lexically_relative(folder_).replace_extension().string());
  }
}

void Content::Provide(const std::string& id, const std::string& yaml) {
  // Parsed before anything is changed, so YAML that fails to parse leaves the old file in place.
  const Value source = Value::Parse(yaml, id + ".yaml");
  const std::lock_guard lock(mutex_);
  ids_.insert(id);
  sources_[id] = source;
  // Results worked out from the old source would be stale, so evaluated data and the scene index
  // are dropped and made again on demand.
  data_.clear();
  scenes_.reset();
}

bool Content::Has(std::string_view id) const {
  const std::lock_guard lock(mutex_);
  return ids_.contains(id);
}

std::vector<std::string> Content::List(std::string_view folder) const {
  // The slash keeps "scenes" from matching an id such as "scenes_old/a".
  const std::string prefix = std::string(folder) + "/";
  std::vector<std::string> found;
  const std::lock_guard lock(mutex_);
  std::ranges::copy_if(ids_, std::back_inserter(found), [&](const std::string& id) { return id.starts_with(prefix); });
  return found;
}

Value Content::Source(std::string_view id) {
  NoteUse(std::string(id));
  return Cached(mutex_, sources_, id, [&] {
    const std::string name = std::string(id) + ".yaml";
    std::ifstream file(folder_ / name);
    // Being able to open the file is not enough: the id must be listed too, which refuses a
    // spelling that only a case-insensitive file system would accept.
    if (!Has(id) || !file) throw ContentError(fmt::format("content/{}: cannot be read", name));
    return Value::Parse((std::ostringstream() << file.rdbuf()).str(), "content/" + name);
  });
}

Value Content::Data(std::string_view id) {
  return Cached(mutex_, data_, id, [&] {
    const Value source = Source(id);
    const NestingGuard guard(source);
    return Evaluate(source);
  });
}

std::shared_ptr<const Content::SceneIndex> Content::Scenes() {
  if (const std::lock_guard lock(mutex_); scenes_) return scenes_;
  const auto index = std::make_shared<SceneIndex>();
  for (const std::string& file : List("scenes")) {
    const Value source = Source(file);
    // A file without `repeat` gets one round with no variables. With `repeat`, each round becomes
    // a scene of its own, so the name has to differ from round to round or the second one fails
    // below.
    for (const Value& round : source.Has("repeat") ? Rounds(source["repeat"], {}) : std::vector<Value>(1)) {
      const std::string name =
          source.Has("name") ? Evaluate(source["name"], {round}).AsText() : file.substr(file.rfind('/') + 1);
      if (!index->emplace(name, SceneEntry{file, round}).second)
        source.Fail(fmt::format("a second scene named '{}'", name));
    }
  }
  const std::lock_guard lock(mutex_);
  // Threads may build the index at the same time; the last one stays. Callers hold a shared
  // pointer, so a replaced index lives until they are done with it.
  return scenes_ = index;
}

std::vector<std::string> Content::SceneNames() {
  const auto index = Scenes();
  std::vector<std::string> names;
  for (const auto& scene : *index) names.push_back(scene.first);
  return names;
}

bool Content::HasScene(std::string_view name) { return Scenes()->contains(name); }

Value Content::ExpandScene(std::string_view name) {
  // An unknown name makes at() throw std::out_of_range, so ask HasScene first.
  const SceneEntry scene = Scenes()->at(std::string(name));
  // Expressions are worked out with the scene's variables before templates are resolved, so the
  // values under `with` reach a template finished.
  return ResolveObjects(Evaluate(Source(scene.file), {scene.variables}).At("objects"));
}

void Content::NoteUse(std::string id) {
  const std::lock_guard lock(mutex_);
  used_.insert(std::move(id));
}

std::set<std::string> Content::used() const {
  const std::lock_guard lock(mutex_);
  return used_;
}

}  // namespace voidlark
