/*
 * Reads a script into a flat list of lines. Each line is split into words first and has its
 * arguments filled in afterwards, so an argument with spaces remains one word. An include then
 * reads its file in place, adding to the same list, which keeps the commands in playing order.
 * Blank lines and comments leave no words and are dropped.
 */
#include "playtest/script.h"

#include <fmt/format.h>

#include <fstream>
#include <span>

namespace voidlark::playtest {
namespace {

constexpr int kMaxIncludeDepth = 16;

/// Within quotes, a backslash escapes the next character and "\n" is a line break.
std::vector<Word> Split(std::string_view text) {
  std::vector<Word> words;
  // When only blanks are left the search gives npos, which is not below the size and ends the
  // loop. A # ends it too, but not within quotes.
  for (size_t at = 0; (at = text.find_first_not_of(" \t\r", at)) < text.size() && text[at] != '#';) {
    Word& word = words.emplace_back();
    word.quoted = text[at] == '"';
    if (!word.quoted) {
      word.text = text.substr(at, text.find_first_of(" \t\r#", at) - at);
      at += word.text.size();
      continue;
    }
    for (++at; at < text.size() && text[at] != '"'; ++at) {
      const bool escaped = text[at] == '\\' && ++at < text.size();
      if (at < text.size()) word.text += escaped && text[at] == 'n' ? '\n' : text[at];
    }
    if (at++ >= text.size()) throw std::runtime_error("expected a closing quote");
  }
  return words;
}

/// Replaces $1 to $9. An argument that was quoted stays a string.
void FillIn(Word& word, std::span<const Word> arguments) {
  std::string& text = word.text;
  for (size_t at = 0; (at = text.find('$', at)) != std::string::npos;) {
    // Anything but 1 to 9 wraps round to a huge index and stays as written: $0 gives -1 before the
    // conversion. A $ at the very end reads the string's terminator, with the same result.
    const size_t index = text[at + 1] - '1';
    if (index >= 9) {
      ++at;
      continue;
    }
    if (index >= arguments.size()) throw std::runtime_error(fmt::format("the include gave no ${}", index + 1));
    text.replace(at, 2, arguments[index].text);
    // Steps over the inserted text, so a $ that came in with an argument is not filled in again.
    at += arguments[index].text.size();
    word.quoted |= arguments[index].quoted;
  }
}

void Read(const std::filesystem::path& file, const Line* include, int depth, std::vector<Line>& lines) {
  const std::string origin = include ? include->place + ": " : "";
  std::ifstream input(file);
  if (!input || is_directory(file)) throw std::runtime_error(origin + "cannot read " + file.string());
  // The first file has depth 0, so 16 nested includes pass and the 17th throws. This is what stops
  // a file that includes itself.
  if (depth > kMaxIncludeDepth) throw std::runtime_error(file.string() + " includes itself");

  std::string text;
  for (int number = 1; std::getline(input, text); ++number) {
    Line line{fmt::format("{}:{}{}", file.string(), number, include ? ", from " + include->place : ""), text};
    try {
      line.words = Split(text);
      if (include) {
        // Skips `include` and the file name, so $1 is the third word. An include line has been
        // filled in before it is followed, so arguments can be handed on.
        for (Word& word : line.words) FillIn(word, std::span(include->words).subspan(2));
      }
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(line.place + ": " + error.what());
    }

    if (line.words.size() >= 2 && line.words[0].text == "include") {
      // The path is relative to the including file, not to the working directory.
      Read(file.parent_path() / line.words[1].text, &line, depth + 1, lines);
    } else if (!line.words.empty()) {
      lines.push_back(std::move(line));
    }
  }
}

}  // namespace

std::vector<Line> ReadScript(const std::filesystem::path& file) {
  std::vector<Line> lines;
  Read(file, nullptr, 0, lines);
  return lines;
}

}  // namespace voidlark::playtest
