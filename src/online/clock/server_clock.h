#pragma once

#include "platform/core/date_time.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace voidlark {

/// The clock of every reward and cool-down: the server's last answer plus the real time that the menu controller has
/// counted since. It reads year 1 until the first answer of a run.
///
/// This is a base of `setup`, which calls `GetServerTimeNow` when it starts, `AdvanceServerClock` every frame and
/// `RefreshServerTimeOnFocus` on every change of focus. Code that only reads the time needs no more than this header.
class ServerClock {
 public:
  static inline DateTime LastUpdatedServerTime;
  /// Seconds. A float would run percents off after a few hours of frames.
  static inline double TimeSinceLastUpdate = 0;

  static DateTime CurrentServerTime();
  static bool ServerTimeSynchronized() { return LastUpdatedServerTime.ticks() > 0; }
  /// A living menu controller is waiting for an answer.
  static bool IsUpdatingServerTime() { return asker_ && asker_->isUpdatingServerTime; }

  /// Sets the clock to an answer.
  static void OnGetServerTime(DateTime time);

  /// The first answer that this profile ever got; the zero date if there was none.
  static DateTime FirstOpenServerTime();
  static bool FirstOpenServerTimeExists();

  /// Drawn once per profile, to give equal star counts a fixed order on the leaderboard; -1 before that.
  static int LeaderboardIndex();
  static void SetLeaderboardIndex(int index);
  static float LeaderboardIndex01();
  static void ValidateLeaderboardIndex();

  /// The answer to the fetch at this menu's start.
  DateTime startServerTime;
  /// When today's daily challenge ends, as of the last refresh.
  DateTime nextDayChallenge;

  /// The fetch at the menu's start. Without a server it takes the device's time, so that the menu always opens.
  void GetServerTimeNow();
  /// A refresh. Without a server the clock runs on as it was.
  void UpdateServerTimeNow();

 protected:
  virtual ~ServerClock() = default;

  static void AdvanceServerClock();
  void RefreshServerTimeOnFocus(bool focused);

  /// `startServerTime` has arrived and the clock still holds its earlier value: the daily reward's moment.
  virtual void OnStartServerTime() {}
  /// The clock has been set from it: the loading screen can go.
  virtual void OnServerClockReady() {}

 private:
  void BeginFetch(Routine fetch);
  static Routine FetchAtMenuStart(Ref<ServerClock> menu);
  static Routine Refresh(Ref<ServerClock> menu);

  static inline Ref<ServerClock> asker_;
  bool isUpdatingServerTime = false;
};

}  // namespace voidlark
