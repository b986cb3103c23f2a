// The rules that every row of tables/levels keeps.
#include <set>

#include "platform/content/content.h"
#include "platform/content/expression.h"
#include "play/waves/wave_plan.h"
#include "support/arena_test.h"

namespace voidlark {
namespace {

using testing::Contains;
using testing::Not;
using CampaignTest = EngineTest;
using Names = std::vector<std::string>;

/// A row's waves, as in the template waves/level.
Value WavesOf(const Value& level, WaveDifficulty difficulty) {
  // Insane falls back to the hard list and hard to the plain one, so a row names just the lists
  // that differ. The comparisons rely on the difficulties being ordered from normal to insane.
  if (difficulty >= WaveDifficulty::insane && level["insane"].Has("waves")) return level["insane"]["waves"];
  if (difficulty >= WaveDifficulty::hard && level["hard"].Has("waves")) return level["hard"]["waves"];
  return level["waves"];
}

/// The templates and tactics that a wave shows on normal.
std::set<std::string> Ingredients(const Value& wave, bool with_support) {
  const WavePlan plan = PlanWave(wave, WaveDifficulty::normal);
  std::set<std::string> found;
  // A boss wave yields nothing here. The caller counts it by the wave's own name instead.
  if (plan.design.Has("boss")) return found;
  for (const PlannedFile& file : plan.files) found.insert("enemies/" + file.squad["enemy"].AsText());
  for (const auto& [name, timing] : plan.design["hazards"].AsMap()) found.insert("hazards/" + name);
  // The support's text goes in unchanged, as it already has its folder in it, while enemies and
  // hazards get theirs added. It counts if the row has support switched on.
  if (with_support && plan.design.Has("support")) found.insert(plan.design["support"].AsText());
  const Value tactic = plan.design["tactic"];
  if (tactic.is_scalar()) found.insert(tactic.AsText());
  if (tactic.is_list()) {
    for (const Value& part : tactic.AsList()) found.insert(part.AsText());
  }
  return found;
}

TEST_F(CampaignTest, LevelsDifferAndEveryFourthEndsInItsBoss) {
  const Value levels = Content::Get().Data("tables/levels");
  const Value bosses = Content::Get().Data("tables/bosses");
  const size_t boss_count = bosses.AsList().size();
  // Each boss closes two levels, and one level in four has a boss: with three bosses the table
  // would need 24 rows.
  ASSERT_EQ(levels.AsList().size(), 4 * 2 * boss_count);
  // Only the template waves/level reads a row, and it would pass over a mistyped key without a word.
  for (const Value& level : levels.AsList()) {
    EXPECT_NO_THROW(ExpectKeys(level, {"name", "waves", "fire", "drops", "health", "toughness", "speed", "growth",
                                       "support", "hard", "insane"}));
    for (const char* harder : {"hard", "insane"}) EXPECT_NO_THROW(ExpectKeys(level[harder], {"waves", "fire"}));
  }

  for (const auto difficulty : {WaveDifficulty::normal, WaveDifficulty::hard, WaveDifficulty::insane}) {
    // These start afresh for each difficulty. `lists` and `titles` remember the levels so far, and
    // `before` holds the previous level's waves, so a wave may come back after a gap of one level
    // but not in the next one.
    std::set<std::set<std::string>> lists;
    std::set<std::string> titles, before;
    size_t number = 0;
    for (const Value& level : levels.AsList()) {
      SCOPED_TRACE(fmt::format("level {} on {}", ++number, EnumName(difficulty)));
      Names waves, boss_waves;
      std::set<std::string> distinct;
      const Value list = WavesOf(level, difficulty);
      for (const Value& wave : list.AsList()) {
        waves.push_back(wave.AsText());
        if (waves.back().starts_with("boss_")) boss_waves.push_back(waves.back());
        EXPECT_TRUE(distinct.insert(waves.back()).second) << waves.back() << " comes twice";
        EXPECT_THAT(before, Not(Contains(waves.back())));
      }
      EXPECT_THAT(waves.size(), testing::AllOf(testing::Ge(4), testing::Le(8)));
      // The waves are compared as a set, so the same waves in another order also count as a
      // repeat.
      EXPECT_TRUE(lists.insert(distinct).second) << "an earlier level has the same waves";
      EXPECT_TRUE(titles.insert(level["name"].AsText()).second) << "an earlier level has the same name";
      before = distinct;

      Names due;
      if (number % 4 == 0) {
        const size_t nth = number / 4 - 1;
        // Level 4 gives nth 0 and so the first boss. With three bosses, level 16 gives nth 3,
        // which wraps to the first boss again, this time with `_return` after the wave's name.
        due = {bosses.AsList()[nth % boss_count]["wave"].AsText() + (nth < boss_count ? "" : "_return")};
        EXPECT_EQ(waves.back(), due[0]);
      }
      // On other levels `due` is empty, so a boss wave there fails. On a fourth level this allows
      // exactly one, and the check above puts it last.
      EXPECT_EQ(boss_waves, due);
    }
  }
}

TEST_F(CampaignTest, NormalShowsEverythingAndItsFirstHalfKeepsBringingNews) {
  Content& content = Content::Get();
  const Value levels = content.Data("tables/levels");
  std::set<std::string> seen;
  size_t number = 0, last_news = 0;
  for (const Value& level : levels.AsList()) {
    ++number;
    // Taken before the row's fire and waves go in, so that any growth of `seen` is this level's
    // doing.
    const size_t known = seen.size();
    seen.insert("fire/" + level["fire"].AsText());
    const Value list = level["waves"];
    // A new picture is not news: an enemy, move, hazard, gift, fire or boss is.
    for (const Value& wave : list.AsList()) {
      if (wave.AsText().starts_with("boss_")) seen.insert("waves/" + wave.AsText());
      seen.merge(Ingredients(wave, IsTrue(level["support"])));
    }
    if (seen.size() > known) last_news = number;
    if (number <= levels.AsList().size() / 2) {
      // Two levels in a row may pass without news: after something new in level 5, levels 6 and 7
      // are allowed and level 8 fails. `last_news` is at most `number`, so the unsigned difference
      // cannot wrap.
      EXPECT_LT(number - last_news, 3) << "nothing new by level " << number;
    }
  }

  const std::set<std::string> bases = {"enemies/enemy", "enemies/stone"};
  for (const char* folder : {"templates/enemies", "templates/hazards", "templates/support"}) {
    for (const std::string& file : content.List(folder)) {
      const std::string id = file.substr(file.find('/') + 1);
      // Cutting off the first folder turns templates/enemies/x into enemies/x, the form kept in
      // `seen`. An id with a second slash lies in a subfolder and is passed over, as are the two
      // bases.
      if (std::ranges::count(id, '/') > 1 || bases.contains(id)) continue;
      EXPECT_TRUE(seen.contains(id)) << id << " is never met";
    }
  }
  const Value tactics = content.Data("waves/tactics");
  for (const auto& [name, fields] : tactics.AsMap()) EXPECT_TRUE(seen.contains(name)) << name << " is never met";
}

}  // namespace
}  // namespace voidlark
