/*
 * Gives out pictures as indexes into a catalogue of names, sizes and slice borders. The catalogue
 * is built on first use by walking the art folder and reading just the opening tag of each
 * drawing. `Find` turns a name into an index, `Named` and `FromContent` add their own handling of
 * unknown names, and the accessors look the index up again. Index 0 means no picture throughout.
 */
#include "platform/render/picture.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "platform/content/content.h"
#include "platform/core/paths.h"
#include "platform/core/text_map.h"

namespace voidlark {
namespace {

namespace fs = std::filesystem;

struct Entry {
  std::string name;
  Vec2 size;
  Picture::Slices slices;
};

/// The opening tag of a drawing, with single spaces between its attributes.
std::string RootTag(const fs::path& drawing) {
  std::ifstream file(drawing);
  // Reads from one closing bracket to the next, so a prolog before the tag is passed over. A file
  // that cannot be opened gives an empty tag, which `Measure` then rejects for its lack of a size.
  for (std::string tag; std::getline(file, tag, '>');) {
    if (tag.find("<svg") == tag.npos) continue;
    std::ranges::replace_if(
        tag, [](char c) { return c == '\n' || c == '\t'; }, ' ');
    return tag;
  }
  return {};
}

/// Fills `numbers` from an attribute, as far as it has any.
void ReadAttribute(const std::string& tag, std::string_view name, std::initializer_list<float*> numbers) {
  // The leading space keeps `width` from matching inside `stroke-width`. It is also why `RootTag`
  // turns line breaks and tabs into spaces.
  const std::string opening = fmt::format(" {}=", name);
  const size_t start = tag.find(opening);
  if (start == tag.npos) return;
  // The extra 1 skips the opening quote. Reading stops at the first character that is not part of
  // a number, so "64px" gives 64.
  std::istringstream text(tag.substr(start + opening.size() + 1));
  for (float* number : numbers) text >> *number;
}

Entry Measure(std::string name, const fs::path& drawing) {
  Entry entry{std::move(name)};
  const std::string tag = RootTag(drawing);
  ReadAttribute(tag, "width", {&entry.size.x});
  ReadAttribute(tag, "height", {&entry.size.y});
  ReadAttribute(tag, "data-slice", {&entry.slices.left, &entry.slices.top, &entry.slices.right, &entry.slices.bottom});
  // Sizes have to be positive because drawing divides by them.
  if (entry.size.x <= 0 || entry.size.y <= 0) {
    throw ContentError(fmt::format("{}:1: expected a width and a height on the <svg>", drawing.string()));
  }
  return entry;
}

/// The measures of all art, read from the heads of the drawings. Entry 0 stands for no picture.
struct Catalogue {
  std::vector<Entry> entries{1};
  TextMap<int> by_name;

  Catalogue() {
    const fs::path root = ContentFolder() / "art";
    // With an error code, a missing folder gives an empty catalogue instead of an exception.
    std::error_code no_art;
    for (const fs::path& file : fs::recursive_directory_iterator(root, no_art)) {
      std::string name = file.lexically_relative(root).replace_extension().generic_string();
      if (file.extension() == ".svg") {
        entries.push_back(Measure(name, file));
      } else if (file.extension() == ".css") {
        // A style sheet makes a further picture with the measures of its drawing:
        // `button.dark.css` becomes `button_dark` and is measured from `button.svg`.
        std::ranges::replace(name, '.', '_');
        entries.push_back(Measure(name, (file.parent_path() / file.stem()).replace_extension(".svg")));
      }
    }
    // Sorting makes the indexes independent of the folder's order. The blank entry has an empty
    // name, which sorts first, so it stays at 0. The indexes may be taken only after this.
    std::ranges::sort(entries, {}, &Entry::name);
    for (size_t i = 1; i < entries.size(); ++i) by_name[entries[i].name] = static_cast<int>(i);
  }
};

const Catalogue& catalogue() {
  // Built once, at the first call. If a drawing is rejected, the exception reaches that caller and
  // the next call tries again.
  static const Catalogue instance;
  return instance;
}

}  // namespace

Picture Picture::Find(std::string_view name) {
  const auto found = catalogue().by_name.find(name);
  return found == catalogue().by_name.end() ? Picture() : Picture(found->second);
}

Picture Picture::Named(std::string_view name) {
  const Picture picture = Find(name);
  if (!picture) throw std::invalid_argument(fmt::format("there is no sprite \"{}\"", name));
  return picture;
}

// Null is a valid way to ask for no picture, whereas an unknown name is reported against the
// value. Use is noted only once there is content to note it in.
Picture Picture::FromContent(const Value& value) {
  if (value.is_null()) return {};
  const Picture picture = Find(value.AsText());
  if (!picture) value.Fail(fmt::format("expected a sprite of content/art, not \"{}\"", value.AsText()));
  if (Content::Exists()) Content::Get().NoteUse("art/" + picture.name());
  return picture;
}

std::vector<Picture> Picture::All() {
  std::vector<Picture> all;
  // Starts at 1 to leave out the entry for no picture.
  for (size_t i = 1; i < catalogue().entries.size(); ++i) all.push_back(Picture(static_cast<int>(i)));
  return all;
}

const std::string& Picture::name() const { return catalogue().entries[index_].name; }
Vec2 Picture::size() const { return catalogue().entries[index_].size; }
const Picture::Slices& Picture::slices() const { return catalogue().entries[index_].slices; }

// A border on a single side is enough.
bool Picture::sliced() const {
  const Slices& borders = slices();
  return borders.left + borders.top + borders.right + borders.bottom > 0;
}

}  // namespace voidlark
