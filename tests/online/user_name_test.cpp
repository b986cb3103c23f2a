#include "online/user/user_name.h"

#include "online/user/user_manager.h"
#include "platform/storage/prefs.h"
#include "platform/ui/text_input.h"
#include "support/online_test.h"

namespace voidlark {
namespace {

class UserNameTest : public OnlineTest {
 protected:
  void OpenScreen(const std::string& fields = "{}") {
    LoadScene("[{from: ui/canvas, children: [{from: online/name_screen, override: {Panel/NameEntry: {UserName: " +
              fields + "}}}]}]");
  }
  static TextInput& Field() { return *The<TextInput>("NameInput"); }
};

TEST_F(UserNameTest, ANewPlayerGetsARandomNameThatTheFiltersAllow) {
  OpenScreen("{filters: [{words: [harry, leo, theo, joe, jack, sam, felix, adam, bill]}]}");
  for (int i = 0; i < 20; ++i) {
    Prefs::DeleteKey("UserName");
    Scenes::Load("Fixture");
    Frames(1);
    EXPECT_THAT(Prefs::GetString("UserName"),
                testing::MatchesRegex("(Justin|Noah|Alex|Chris|Eve|Mia|Ruby|Ivy|Lucy|Lily)[1-9][0-9]{5}"));
  }
}

TEST_F(UserNameTest, AFilterThatRejectsEveryNameDoesNotHangTheGame) {
  OpenScreen(
      "{filters: [{words: [har, leo, the, joe, jac, sam, fel, ada, bil, jus, noa, ale, chr, eve, mia, rub, ivy, luc, "
      "lil]}]}");
  EXPECT_TRUE(UserName::IsStored());
}

TEST_F(UserNameTest, ChecksAndMasksWhatIsTyped) {
  OpenScreen();
  const struct {
    const char *typed, *shown;
    bool valid;
  } cases[] = {{"Al", "Al", false},
               {"Åsa", "Åsa", true},
               {"Å€", "Å€", false},
               {"Fifteen letters", "Fifteen letter", true},
               {"Thirteen-long🚀", "Thirteen-long", true},
               {"oh SH1T!", "oh ****!", true},
               {"Classy grape", "Classy grape", true},
               {"", "", false}};
  for (const auto& [typed, shown, valid] : cases) {
    Field().SetText(typed);
    EXPECT_EQ(Field().text(), shown);
    EXPECT_EQ(!Find("Hint"), valid) << typed;
    EXPECT_EQ(!Find("ConfirmButton"), !valid) << typed;
  }
}

TEST_F(UserNameTest, TheFinalNameIsStoredAndReachesTheServer) {
  Prefs::SetString("UserName", "Earlier");
  Connect();
  CreateService("online/user_manager");
  OpenScreen();
  Frames(5);
  EXPECT_EQ(Field().text(), "Earlier");

  Field().SetText("Skylark");
  UserName::Instance->FinalizeName();
  Frames(1);
  EXPECT_EQ(Prefs::GetString("UserName"), "Skylark");
  EXPECT_EQ(Await(api().GetUser(UserManager::User()->id)).value().data.name, "Skylark");
}

}  // namespace
}  // namespace voidlark
