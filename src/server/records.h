#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the game and its server say to each other. Each record is one JSON object whose keys are the field names, so a
// field can never be renamed.

namespace voidlark::wire {

/// The format of recorded runs. Searches only find runs of the version they ask for.
inline constexpr int kPvpRunVersion = 6;

/// Writes every field. Available for each record that is a whole request or reply.
template <class Record>
std::string ToJson(const Record& record);

/// A missing key leaves its field at the default, and unknown keys are ignored. Throws std::runtime_error if the text
/// is not a JSON object or a value is of the wrong kind; the message never quotes the text.
template <class Record>
Record FromJson(std::string_view text);

// Recorded PvP runs

enum class EventID { None = -1, StartWave = 100, FinishWave = 101, LoseLife = 200, ChangeShip = 300 };

/// Something that happened in a run, `timeStamp` seconds into the match.
struct EventObject {
  EventObject() = default;
  EventObject(float timeStamp, EventID eventID, std::string eventValue);
  EventObject(float timeStamp, EventID eventID, int eventValue);
  EventObject(float timeStamp, EventID eventID, float eventValue);

  const std::string& StringValue() const { return eventValue; }
  /// These two throw std::runtime_error unless the whole value is such a number.
  int IntValue() const;
  float FloatValue() const;

  float timeStamp = 0;
  EventID eventID{};
  std::string eventValue{};
};

struct WaveObject {
  /// The name of the wave's template.
  std::string waveName{};
  float healthMultiplier = 0;
};

struct PvpRunObject {
  struct Data {
    bool victory = false;
    std::vector<WaveObject> waves{};
    std::vector<EventObject> runtimeEvents{};
  };

  PvpRunObject() = default;
  /// The run of a new match, under a fresh `gameId`.
  PvpRunObject(std::vector<WaveObject> waves, float combatPower, std::string gameMode);
  /// A run that joins the match of a recorded opponent.
  PvpRunObject(std::string gameId, std::vector<WaveObject> waves, float combatPower, std::string gameMode);

  int version = 0;
  /// The server fills in `id` and `userId`.
  std::string id{};
  std::string userId{};
  /// Seconds of match time, and the index of the active wave, when the run ended.
  float runtime = 0;
  int wave = 0;
  float combatPower = 0;
  std::string gameId{};
  std::string gameMode{};
  Data data{};
};

struct GetOpponentsResponse {
  std::vector<PvpRunObject> runs{};
};

// Users

struct UserObject {
  struct Data {
    std::string ToString() const;

    /// The display name.
    std::string name{};
  };

  std::string ToString() const;

  std::string id{};
  /// The login name, which the server tells only to its owner.
  std::string username{};
  Data data{};
};

struct LoginRequest {
  std::string username{};
  std::string password{};
};

struct LoginResponse {
  std::string token{};
  UserObject user{};
  std::vector<PvpRunObject> runtimes{};
};

// Leaderboards

/// One row of a page. Positions start at 1.
struct LeaderboardObject {
  std::string user_id{};
  std::string name{};
  float value = 0;
  int position = 0;
};

/// A page, with the asking user's own standing: position 0 if they have no entry.
struct GetLeaderboardResponse {
  std::string user_id{};
  float value = 0;
  int position = 0;
  int total = 0;
  std::vector<LeaderboardObject> leaderboard{};
};

/// One user's entry on one board.
struct UserRankObject {
  struct Data {};

  std::string id{};
  std::string userId{};
  int version = 0;
  std::string leaderboardId{};
  std::string leaderboardType{};
  float value = 0;
  Data data{};
};

// Small replies

/// The id of what a request changed.
struct IdResponse {
  std::string id{};
};

/// The body of every reply whose status is not 200.
struct ErrorResponse {
  std::string error{};
};

struct GetServerTimeResponse {
  /// ISO 8601, such as 2024-03-07T09:05:02.123Z.
  std::string time{};
};

// Ad mediation

/// Which ad networks to try, in which order, and their default units.
struct MediationData {
  struct Chartboost {
    std::string app_id{};
    std::string app_signature{};
  };
  struct AppLovin {
    std::string app_bundle_id_or_package_name{};
    std::string sdk_key{};
  };
  struct Admob {
    std::string interstitial_ad_unit_id{};
    std::string rewarded_video_ad_unit_id{};
    std::string smart_banner{};
  };
  struct Vungle {
    std::string app_id{};
    std::string interstitial_placement_id{};
    std::string rewarded_placement_id{};
  };
  struct AdColony {
    std::string app_id{};
    std::string interstitial_video_zone_id{};
    std::string rewarded_video_zone_id{};
  };

  std::string version{};
  Chartboost chartboost{};
  AppLovin applovin{};
  Admob admob{};
  Vungle vungle{};
  AdColony adcolony{};
  int interstitial_timer = 0;
  std::vector<std::string> interstitial{};
  std::vector<std::string> rewarded{};
  int app_version = 0;
};

}  // namespace voidlark::wire
