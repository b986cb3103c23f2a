// voidlark-check: loads all content and reports its mistakes; with --unused, also what nothing seems to use.
#include <iostream>

#include "app/components.h"
#include "check/mentions.h"
#include "platform/content/builder.h"
#include "platform/content/content.h"
#include "platform/content/registry.h"
#include "platform/core/temporary_folder.h"
#include "platform/engine.h"
#include "platform/scene/world.h"

namespace voidlark {
namespace {

/// Each once, however many scenes share it.
std::set<std::string> mistakes;

// Runs one step and turns an exception into a recorded mistake, so that the check goes on to the
// next. A step ends at its first exception, hence callers pass small ones, such as a single scene
// or file.
template <class Step>
void Try(Step step) {
  try {
    step();
  } catch (const std::exception& error) {
    if (mistakes.insert(error.what()).second) std::cerr << error.what() << '\n';
  }
}

void BuildScenes() {
  for (const std::string& name : Content::Get().SceneNames()) {
    // Try catches a failed build, so the cleanup below also runs for a scene that was left half
    // built.
    Try([&] { Builder::Get().BuildScene(Content::Get().ExpandScene(name)); });
    World::Get().DestroyAll({World::Home::Scene});
    World::Get().EndFrame();
  }
}

/// A template that others use may need their parameters and neighbours, so only the rest must stand alone.
void BuildRemainingTemplates() {
  Content& content = Content::Get();
  // This is a copy, taken before the loads below. It relies on the scenes having been built
  // already: what they reached needs no test of its own.
  const std::set<std::string> reached = content.used();
  std::set<std::string> used_by_others;
  std::vector<std::string> remaining = content.List("templates");
  std::erase_if(remaining, [&](const std::string& file) { return reached.contains(file); });
  // Cuts at the first slash, so "templates/ship/guns" becomes "ship/guns".
  const auto id_of = [](const std::string& file) { return file.substr(file.find('/') + 1); };

  // Gathers the scalars under "from" and "include" at any depth of a content tree. It is a
  // std::function because a lambda held by auto could not name itself to recurse.
  const std::function<void(const Value&)> note_uses = [&](const Value& value) {
    for (const char* key : {"from", "include"})
      used_by_others.insert(value[key].is_scalar() ? value[key].AsText() : "");
    if (value.is_list()) std::ranges::for_each(value.AsList(), note_uses);
    if (value.is_map()) std::ranges::for_each(value.AsMap(), note_uses, &Value::Entry::value);
  };
  // All sources are read before the first template is loaded, since a template may be used by one
  // that comes later in the list.
  for (const std::string& file : content.List("templates")) Try([&] { note_uses(content.Source(file)); });
  for (const std::string& file : remaining) {
    if (!used_by_others.contains(id_of(file))) Try([&] { LoadTemplate(id_of(file)); });
  }
}

/// Candidates only: a name that the code computes, or a template that needs parameters from it, is not followed.
void ListUnused() {
  const Mentions mentions;
  const auto name_of = [](const std::string& id) { return id.substr(id.find('/') + 1); };
  for (const std::string& file : Content::Get().List("templates")) {
    // Loading what the code or the tables mention lets the things those templates refer to count
    // as used.
    if (!mentions.Has(name_of(file))) continue;
    try {
      LoadTemplate(name_of(file));
    } catch (const std::exception&) {
      // This goes to the standard output and not through Try, so it adds no mistake and leaves the
      // exit code alone.
      std::cout << "not followed: " << file << '\n';
    }
  }

  // Taken after the loads above, so that whatever they marked as used is included.
  const std::set<std::string> used = Content::Get().used();
  std::set<std::string> all;
  for (const TypeInfo& type : Registry::Get().types()) all.insert("components/" + type.name);
  for (const std::string& file : Content::Get().List("templates")) all.insert(file);
  for (const auto& file : std::filesystem::recursive_directory_iterator(AssetFolder())) {
    const auto extension = file.path().extension();
    if (extension != ".png" && extension != ".wav" && extension != ".flac") continue;
    // A file images/ship.png in the asset folder becomes "images/ship", the form without an
    // extension in which it is looked up below.
    all.insert(file.path().lexically_relative(AssetFolder()).replace_extension().string());
  }
  for (const std::string& id : all) {
    // A component's own source quotes its name, so only the code that adds one counts for it.
    const bool mentioned = id.starts_with("components/") ? mentions.AddedByCode(name_of(id))
                                                         : mentions.Has(id) || mentions.Has(name_of(id));
    if (!used.contains(id) && !mentioned) std::cout << "unused: " << id << '\n';
  }
}

// The order matters: components are registered before scenes are built, and both later steps start
// from what the scenes used. The folder is declared before the engine and so outlives it. Unused
// candidates are printed but do not affect the result.
int Check(bool list_unused) {
  const TemporaryFolder data;
  Engine engine({.data_folder = data.path()});
  RegisterGameComponents(engine.registry());

  Try(BuildScenes);
  if (list_unused) Try(ListUnused);
  BuildRemainingTemplates();
  for (const char* folder : {"tables", "waves"}) {
    // The data itself is discarded; loading it is what brings its mistakes to light.
    for (const std::string& file : Content::Get().List(folder)) Try([&] { Content::Get().Data(file); });
  }
  std::cout << fmt::format("{} templates, {} mistakes\n", Content::Get().List("templates").size(), mistakes.size());
  return mistakes.empty() ? 0 : 1;
}

}  // namespace
}  // namespace voidlark

// Exits with 0 if there are no mistakes, 1 if there are some or an exception escapes, and 2 for
// wrong arguments.
int main(int argc, char** argv) try {
  const bool list_unused = argc == 2 && std::string_view(argv[1]) == "--unused";
  if (argc > 1 && !list_unused) {
    std::cerr << "usage: voidlark-check [--unused]\n";
    return 2;
  }
  return voidlark::Check(list_unused);
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
