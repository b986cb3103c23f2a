// The daily challenge's day: its reset, and the countdown to the next one.
#pragma once

#include "platform/content/bindings.h"
#include "platform/scene/component.h"

namespace voidlark {

class dailyGameModeController : public Component {
 public:
  static void Describe(Type<dailyGameModeController>& type);

  static inline Ref<dailyGameModeController> instance;

  /// Raised after a reset. Nothing but its listeners renews the goals' prizes and the quick battles.
  AuthoredEvent<> dailyGamesObjects;

  /// Collecting the daily reward starts the new day. The giant's damage and the totals stay.
  void clearDay();
  /// Logs the totals.
  void showAllwaves();

 private:
  void Start() override { instance = this; }
};

/// Runs authored calls whenever its object is shown.
class dailyGameInit : public Component {
 public:
  static void Describe(Type<dailyGameInit>& type) { type.Field("initObjects", &dailyGameInit::initObjects); }

  AuthoredEvent<> initObjects;

 private:
  void OnEnable() override { initObjects(); }
};

/// Shows the time to the next day on its own label.
class DailyChallengeTimer : public Component {
  void OnEnable() override;
  void LateUpdate() override;
};

}  // namespace voidlark
