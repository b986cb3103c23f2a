/*
 * Runs developer helpers inside a live scene and checks what they leave behind: a picture on disk,
 * a JSON export and a line of text. The screenshot and export tests work within the fixture's data
 * folder, while the damage meter watches a boss in an arena. Time passes only through Frames and
 * Play, so the expected readings depend on how far each call moves the clock.
 */
#include "foundation/cheats.h"
#include "foundation/developer/power_test.h"
#include "foundation/developer/sound_editor.h"
#include "platform/input/input.h"
#include "platform/render/bitmap.h"
#include "platform/render/window.h"
#include "platform/storage/files.h"
#include "platform/ui/text.h"
#include "support/arena_test.h"
#include "support/engine_test.h"

namespace voidlark {
namespace {

using DeveloperTools = EngineTest;

TEST_F(DeveloperTools, TheScreenshotToolMakesItsFolderAndKeepsATemplateThatItCouldNotSave) {
  const std::filesystem::path desktop = data_folder.path() / "desktop";
  // The desktop path is redirected into the data folder, which keeps the pictures out of the
  // user's own desktop.
  setenv("XDG_DESKTOP_DIR", desktop.c_str(), 1);
  CheatManager::Initialized = CheatManager::CheatsEnabled = true;
  LoadScene(R"(
    - at: [0, 0, -10]
      Camera: {size: 1, texture_size: [32, 32], background: navy}
      bakeScreen: {templates: [{name: Lark, Sprite: {image: ships/lark}}]})");
  Window window({.offscreen = true});
  const auto press_s = [&] {
    Frames(2);
    Input::PressKey(Key::S);
    Input::ReleaseKey(Key::S);
    Frames(1);
    window.Draw();
    Frames(2);
  };

  // A plain file at this path makes it impossible to create the folder, so the save fails and the
  // clone has to remain in the scene.
  ReplaceFile(desktop, "a file where the folder should be");
  press_s();
  EXPECT_TRUE(Find("Lark(Clone)"));

  std::filesystem::remove(desktop);
  press_s();
  EXPECT_FALSE(Find("Lark(Clone)"));
  // The first attempt could not store anything here, so the first entry is the picture from the
  // second. Dereferencing requires that there is one.
  const std::filesystem::path file = *std::filesystem::directory_iterator(desktop / "screenShot");
  // Four digits and five dotted pairs, as in Lark_2027.03.07.09.05.02.png.
  EXPECT_THAT(file.filename().string(), testing::MatchesRegex(R"(Lark_[0-9]{4}(\.[0-9]{2}){5}\.png)"));
  const Bitmap picture = Bitmap::Load(file);
  // An assertion rather than an expectation, because the pixel reads below rely on this size; (64,
  // 64) is its middle.
  ASSERT_EQ(picture.width, 128);
  EXPECT_EQ(picture.at(0, 0).a, 0);
  EXPECT_EQ(picture.at(64, 64).a, 255);
}

TEST_F(DeveloperTools, TheExportHoldsEachSoundsLastVolume) {
  saveSoundVolumes::Save("coin", 1);
  saveSoundVolumes::Save("warning", 0.25f);
  // Saving a name again replaces its volume but keeps its place, so coin still precedes warning in
  // the export.
  saveSoundVolumes::Save("coin", 0.5f);
  saveSoundVolumes::exportJson();
  EXPECT_EQ(ReadFile(data_folder.path() / "sounfFxVolume.json"), R"({"volume":[0.5,0.25],"name":["coin","warning"]})");
}

using DamageMeter = ArenaTest;

TEST_F(DamageMeter, ReadsWhatTheBossLostInTheLastSecondFromItsFirstReading) {
  const Ref<MoveEnemy> boss =
      SendOne("{from: enemies/scarab, tag: boss, MoveEnemy: {realyBoss: true, ChickenValue: 0}}");
  const Ref<Text> reading = SceneObject::Create("Reading")->AddComponent<Text>();
  SceneObject::Create("Meter")->AddComponent<powerTest>()->printText = reading;

  // The extra 0.05 s moves the checks just past the whole seconds, to 1.05, 2.05 and 3.05. Damage
  // is the drop between two readings: 60 to 35 gives 25, then 35 to 35 gives 0.
  Play(1.05f);
  EXPECT_EQ(reading->text, "Damage: 0  Actual healt: 60");
  boss->Damage(25, false);
  Play(1);
  EXPECT_EQ(reading->text, "Damage: 25  Actual healt: 35");
  Play(1);
  EXPECT_EQ(reading->text, "Damage: 0  Actual healt: 35");
}

}  // namespace
}  // namespace voidlark
