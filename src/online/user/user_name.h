#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

class TextInput;
class Text;

/// A list of words that a name may not contain.
struct TextFilter {
  static void Describe(Type<TextFilter>& type) { type.Field("words", &TextFilter::words).Required(); }

  std::vector<std::string> words;
};

/// The player's display name, and the box in which they type it. A new player gets a random one at once.
class UserName : public Component {
 public:
  static constexpr int minCharacters = 3;
  static constexpr int maxCharacters = 14;

  /// The copy that started last.
  static inline Ref<UserName> Instance;
  static inline std::string Name = "You";

  static void Describe(Type<UserName>& type);

  /// The confirm control, shown only while the typed name is valid, and the hint that takes its place.
  Ref<SceneObject> button;
  Ref<SceneObject> errorMessage;
  Ref<TextInput> inputField;
  Ref<Text> userNameUI;
  std::vector<TextFilter> filters;

  /// False on the very first start.
  static bool IsStored();
  /// Loads `Name`, if one is stored.
  static void HomeInit();

  /// A first name and six digits.
  static std::string randomName();
  static std::string generateAIName() { return randomName(); }

  /// Checks the text in the field and masks its offensive words.
  void ValidateName();
  /// Stores the text in the field, valid or not, and sends it to the server.
  void FinalizeName();
  /// Stores the typed name only if there is none yet, then has the credentials loaded.
  void saveUserName();
  /// Leaves for a fresh main menu.
  void waitedLoad();

 private:
  void Start() override;
  void DrawFirstName();

  /// The filters' last output, which setting the field sends through `ValidateName` once more.
  std::optional<std::string> lastFiltered;
};

}  // namespace voidlark
