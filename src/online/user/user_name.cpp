#include "online/user/user_name.h"

#include "online/client/api.h"
#include "online/user/user_manager.h"
#include "platform/core/random.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"

namespace voidlark {
namespace {

constexpr std::string_view kNameKey = "UserName";

constexpr std::array defaultNames{"Harry", "Leo",  "Theo",  "Joe", "Jack", "Sam",  "Felix", "Adam", "Bill", "Justin",
                                  "Noah",  "Alex", "Chris", "Eve", "Mia",  "Ruby", "Ivy",   "Lucy", "Lily"};

}  // namespace

bool UserName::IsStored() { return Prefs::HasKey(kNameKey); }

void UserName::HomeInit() { Name = Prefs::GetString(kNameKey, Name); }

std::string UserName::randomName() {
  const char* firstName = Random::Pick(defaultNames);
  return fmt::format("{0}{1}", firstName, Random::Range(100'000, 1'000'000));
}

}  // namespace voidlark
