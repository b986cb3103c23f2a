/*
 * Keeps a player's display name in the preferences under one key and ties it to a text field, a
 * label, a confirm control and an error hint. `Start` either loads the stored name or draws a
 * random one and stores it at once, and both paths go through `ValidateName`, which measures and
 * masks the text. `FinalizeName` then copies the field into the shared `Name`, the preferences
 * and, for a logged-in user, the server.
 */
#include "online/user/user_name.h"

#include "foundation/scene_loader.h"
#include "foundation/scene_names.h"
#include "online/client/api.h"
#include "online/user/user_manager.h"
#include "platform/core/random.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/text/text_units.h"
#include "platform/text/word_filter.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"

namespace voidlark {
namespace {

constexpr std::string_view kNameKey = "UserName";
constexpr int kMaxNameDraws = 100;

constexpr std::array defaultNames{"Harry", "Leo",  "Theo",  "Joe", "Jack", "Sam",  "Felix", "Adam", "Bill", "Justin",
                                  "Noah",  "Alex", "Chris", "Eve", "Mia",  "Ruby", "Ivy",   "Lucy", "Lily"};

void StoreName(std::string_view name) {
  Prefs::SetString(kNameKey, name);
  Prefs::Save();
}

}  // namespace

void UserName::Describe(Type<UserName>& type) {
  type.Field("button", &UserName::button).Required();
  type.Field("errorMessage", &UserName::errorMessage).Required();
  type.Field("inputField", &UserName::inputField).Required();
  type.Field("userNameUI", &UserName::userNameUI).Required();
  type.Field("filters", &UserName::filters);
  type.Method("ValidateName", &UserName::ValidateName);
  type.Method("FinalizeName", &UserName::FinalizeName);
  type.Method("saveUserName", &UserName::saveUserName);
  type.Method("waitedLoad", &UserName::waitedLoad);
}

// Looks only for the key, so an empty name that was saved counts as stored too.
bool UserName::IsStored() { return Prefs::HasKey(kNameKey); }

void UserName::HomeInit() { Name = Prefs::GetString(kNameKey, Name); }

std::string UserName::randomName() {
  const char* firstName = Random::Pick(defaultNames);
  // "Justin", the longest, makes 12 characters with its six digits and "Leo" makes 9, so a draw
  // lies between `minCharacters` and `maxCharacters`.
  return fmt::format("{0}{1}", firstName, Random::Range(100'000, 1'000'000));
}

void UserName::Start() {
  Instance = this;
  // A screen may keep its names shorter still.
  const int limit = inputField->character_limit;
  // A limit of 0 counts as none and becomes 14; 20 is cut to 14, and 10 stays 10.
  inputField->character_limit = limit > 0 ? std::min(limit, maxCharacters) : maxCharacters;
  if (IsStored()) {
    HomeInit();
    inputField->SetText(Name);
    ValidateName();
  } else {
    DrawFirstName();
    FinalizeName();
  }
  userNameUI->text = inputField->text();
}

void UserName::DrawFirstName() {
  // Three asterisks in the field count as the mark of a masked word and lead to another draw.
  // After 100 draws the last one stays, so filters that hit every name cannot hang the start.
  for (int draw = 0; draw < kMaxNameDraws; ++draw) {
    inputField->SetText(randomName());
    ValidateName();
    if (inputField->text().find("***") == std::string::npos) return;
  }
}

void UserName::ValidateName() {
  std::string pendingName = inputField->text();
  const int length = CountTextUnits(pendingName);
  const bool valid = length >= minCharacters && length <= maxCharacters;
  errorMessage->SetActive(!valid);
  button->SetActive(valid);
  // `SetText` below brings this method back with the masked text, and this return ends that round
  // trip. The length check stands above it so that the masked text is measured too. Before the
  // first call `lastFiltered` is unset and equals no string.
  if (pendingName == lastFiltered) return;

  for (const TextFilter& filter : filters) pendingName = MaskWords(pendingName, filter.words);
  // Must be noted before `SetText`, or the nested call would take the text for new input and
  // filter it again.
  lastFiltered = pendingName;
  inputField->SetText(pendingName);
  Log::Info("Value {}", pendingName);
}

void UserName::FinalizeName() {
  Name = FirstTextUnits(inputField->text(), maxCharacters);
  StoreName(Name);
  Log::Info("Save Profile Name");
  userNameUI->text = inputField->text();
  if (UserManager::Instance && UserManager::IsLoggedIn()) UserManager::Instance->UpdateUser();
}

void UserName::saveUserName() {
  if (!IsStored()) {
    StoreName(inputField->text());
    Log::Info("First Start, Nix User Name");
  }
  API::Instance->LoadCredentials();
}

void UserName::waitedLoad() {
  SceneLoader::destroyDontDestroyObjects();
  Scenes::Load(scenes::kMain);
}

}  // namespace voidlark
