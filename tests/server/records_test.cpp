/*
 * Pins the JSON that ToJson and FromJson exchange: the exact text written, what reading tolerates
 * or rejects, and how event values and match ids behave. Records are compared as text, so a
 * renamed, reordered or dropped key fails here.
 */
#include "server/records.h"

#include <gmock/gmock.h>

namespace voidlark::wire {
namespace {

TEST(Records, AreWrittenWholeAndInOrder) {
  PvpRunObject run("match", {{"Swarm", 1.5f}}, 100, "Ai1v1");
  run.data.runtimeEvents.emplace_back(2.25f, EventID::ChangeShip, 3);
  // 1.5 and 2.25 are exact in binary, so their decimal text is predictable. The event value goes
  // in as the int 3 and comes out as a string.
  EXPECT_EQ(ToJson(run),
            R"({"version":6,"id":"","userId":"","runtime":0.0,"combatPower":100.0,"gameId":"match","gameMode":"Ai1v1",)"
            R"("wave":0,"data":{"victory":false,"waves":[{"waveName":"Swarm","healthMultiplier":1.5}],)"
            R"("runtimeEvents":[{"timeStamp":2.25,"eventID":300,"eventValue":"3"}]}})");
  EXPECT_EQ(ToJson(FromJson<PvpRunObject>(ToJson(run))), ToJson(run));
  EXPECT_EQ(ToJson(UserRankObject{}),
            R"({"id":"","userId":"","version":0,"leaderboardId":"","leaderboardType":"","value":0.0,"data":{}})");
}

TEST(Records, ReadingForgivesMissingAndUnknownKeysButNotWrongValues) {
  const auto login = FromJson<LoginResponse>(R"({"extra":[1],"token":null,"user":{"id":"7"},"runtimes":[{}]})");
  EXPECT_EQ(login.token, "");
  EXPECT_EQ(login.user.id, "7");

  // 1e10 does not fit a 32-bit int and 1e39 exceeds the largest float, about 3.4e38, so both must
  // throw rather than wrap or turn infinite. The word "secret" shows whether a message quotes its
  // input.
  for (const char* text : {"", "<html>secret", "[]", R"({"id":"secret)", R"({"id":7})", R"({"wave":"secret"})",
                           R"({"wave":1e10})", R"({"runtime":1e39})", R"({"data":{"waves":{}}})"}) {
    EXPECT_THAT([&] { FromJson<PvpRunObject>(text); },
                testing::ThrowsMessage<std::runtime_error>(testing::Not(testing::HasSubstr("secret"))))
        << text;
  }
}

TEST(Records, EventValuesReadBackOrThrow) {
  EXPECT_EQ(EventObject(0, EventID::ChangeShip, 3).IntValue(), 3);
  EXPECT_EQ(EventObject(0, EventID::None, 1.5f).StringValue(), "1.5");
  EXPECT_EQ(EventObject(0, EventID::None, 0.1f).FloatValue(), 0.1f);
  // A leading number is not enough: the whole text has to parse.
  EXPECT_THROW(EventObject(0, EventID::ChangeShip, "3rd").IntValue(), std::runtime_error);
}

TEST(Records, EachNewMatchGetsAGuid) {
  // An empty first argument makes the constructor generate an id, where "match" above was kept.
  const PvpRunObject first({}, 100, "Ai1v1"), second({}, 100, "Ai1v1");
  EXPECT_THAT(first.gameId, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_NE(first.gameId, second.gameId);
}

}  // namespace
}  // namespace voidlark::wire
