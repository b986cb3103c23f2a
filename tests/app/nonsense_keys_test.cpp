// Every key of a lived-in profile given a value of the wrong type or far out of range, a few keys a launch: the game
// starts and its menus open, with no crash and no exception caught.
#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "platform/core/temporary_folder.h"
#include "platform/storage/prefs.h"
#include "support/scripts.h"

namespace voidlark {
namespace {

/// A pilot who has seen the menus, the garage, the shop, the boxes and a PvP match, so that their keys exist.
constexpr const char* kLivedIn = R"(
include @/steps/everything_open.steps
include @/steps/home.steps
ads off
tap GarageButton
wait 1
key Escape
tap LootBoxButton
key Escape
tap ShopButton
key Escape
include @/steps/map.steps
key Escape
wait 1
key Escape
include @/steps/duel.steps
quit
)";

/// Only tries what a spoilt value may hide, and looks into each menu.
constexpr const char* kVisit = R"(
ads off
launch
wait 5
tap? CloseButton within 1
tap? GarageButton within 2
wait 2
key Escape
wait 1
tap? ShopButton within 2
wait 2
key Escape
wait 1
tap? LootBoxButton within 2
wait 2
key Escape
wait 1
tap? AdventureButton within 2
wait 3
key Escape
wait 1
key Escape
wait 1
tap? PvpButton within 2
wait 3
quit
)";

constexpr const char* kNonsense[] = {"\"plenty\"", "-7", "2147483647", "-2147483648", "1.5", "\"\"", "99999"};
constexpr int kKeysALaunch = 8;

/// Spoils the keys of a lived-in profile with nonsense value number `first_value` onwards, in `launches` launches.
void SpoilKeys(int launches, int first_value) {
  const TemporaryFolder folder;
  const std::filesystem::path lived_in = folder.path() / "lived_in";
  ASSERT_TRUE(PlayQuietly({.data_dir = lived_in}, WriteScript(folder.path() / "lived_in.play", kLivedIn)).passed);
  std::vector<std::string> keys;
  {
    const Prefs prefs(lived_in);
    keys = Prefs::Keys();
  }
  ASSERT_GT(keys.size(), 100u);
  // So that a short run spoils keys of every owner.
  std::ranges::shuffle(keys, std::mt19937(7));
  const int batches = std::min<int>(launches, (static_cast<int>(keys.size()) + kKeysALaunch - 1) / kKeysALaunch);
  fmt::print("{} of {} keys, {} a launch\n", std::min<size_t>(keys.size(), batches * kKeysALaunch), keys.size(),
             kKeysALaunch);

  for (int batch = 0; batch < batches; ++batch) {
    std::string sets;
    for (int i = batch * kKeysALaunch; i < std::min<int>((batch + 1) * kKeysALaunch, keys.size()); ++i) {
      std::string key = keys[i];
      for (size_t at = 0; (at = key.find('"', at)) != std::string::npos; at += 2) key.insert(at, "\\");
      sets += fmt::format("set \"{}\" {}\n", key, kNonsense[(first_value + i) % std::size(kNonsense)]);
    }
    const std::filesystem::path data = folder.path() / fmt::format("batch{}", batch);
    std::filesystem::copy(lived_in, data, std::filesystem::copy_options::recursive);
    const Played played = PlayQuietly({.data_dir = data}, WriteScript(folder.path() / "visit.play", sets + kVisit));
    EXPECT_TRUE(played.passed) << "with these values:\n" << sets << played.output;
  }
}

TEST(NonsenseKeys, TheFirstKeysOfAProfile) { SpoilKeys(12, 0); }

TEST(LongNonsenseKeys, EveryKeyOfAProfileInThreeWays) {
  for (int first_value : {0, 2, 4}) SpoilKeys(1000, first_value);
}

}  // namespace
}  // namespace voidlark
