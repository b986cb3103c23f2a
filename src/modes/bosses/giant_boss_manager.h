// The giants' schedule: which one can be fought today, and for how much longer.
#pragma once

#include <string>
#include <vector>

#include "platform/core/date_time.h"
#include "platform/scene/component.h"

namespace voidlark {

class ChickenControl;
class Text;

using weekDay = DayOfWeek;

/// One day on which a giant appears.
struct gBossevent {
  static void Describe(Type<gBossevent>& type);

  std::string header, description = "leírás";
  int week = 0;
  weekDay activeDay = weekDay::Sunday;
  /// Its index in the giants' menu.
  int showBoss = 0;
  Ref<ChickenControl> bossWave;
};

class giantBossManager : public Component {
 public:
  static void Describe(Type<giantBossManager>& type);

  static inline Ref<giantBossManager> instance;

  /// Shows the icons without an event.
  bool debugMode = false;
  int offsetDay = 0;
  std::vector<gBossevent> giantBossEvents;
  /// The weeks of the cycle, each from Monday to Sunday.
  std::vector<int> weeksValue;
  /// The ways to the giant, shown on the day of an event.
  std::vector<Ref<SceneObject>> giantModeIcons;
  Ref<Text> giantBossUIDescription, timer;

  int actualWeek = 0;
  weekDay actualDay = weekDay::Sunday;
  int actualBoss = 0;
  Ref<ChickenControl> actualBosswave;
  /// In the past if there is no event today.
  DateTime timerEnd;

  /// Finds today's event. The first sight of one starts its count of damage afresh.
  void initweekData();
  void checkTimer();
  /// Takes the giant of the event at that index.
  void setGiantBoss(int event);

 private:
  void OnEnable() override;
  void LateUpdate() override;

  DateTime Now() const;

  /// The day that `initweekData` last looked at.
  DateTime day_;
};

}  // namespace voidlark
