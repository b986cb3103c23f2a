#pragma once

#include "platform/core/date_time.h"
#include "platform/scene/component.h"

namespace voidlark {

class Text;

/// The tank that starting a fight draws on. It gains a point every ten minutes of the server's clock, and a video or a
/// diamond tops it up.
class energieManager : public Component {
 public:
  /// Published once the server's clock is known and the tank has been read.
  static inline Ref<energieManager> Instance;
  static constexpr int DiamondPrice = 1;

  static void Describe(Type<energieManager>& type);

  /// Waiting fills it this far; a top-up may go beyond, until the next point is due.
  int maxEnergie = 20;
  int actualEnergie = 0;
  Ref<SceneObject> refillScreen;
  /// The first shows at a full tank and the second, with its countdown, below.
  Ref<SceneObject> maxLevelButton, energieTimerUI;
  /// The count in the header and on the refill screen.
  Ref<Text> energie_Print, refill_Print;
  Ref<Text> energieTimer_Print, diamondPriceText;
  Ref<SceneObject> adButton, diamondButton;
  /// Leads to the shop's diamonds when there is neither a video nor a diamond for the refill.
  Ref<SceneObject> shopButton;

  void decEnergie(int val);
  /// These two do nothing at a full tank.
  void IncEnergie(int val);
  void UseDiamond(int val);
  /// Opens the refill screen.
  void addActualEnergie();

 private:
  void Start() override;
  void Update() override;

  void energieInitialize();
  Routine checkEnergie();
  /// Minutes, with their fraction. Also sets `partTime`.
  double ellapsedEnergieTime(DateTime lastDate);
  /// Begins a new period of ten minutes.
  void saveEnergieActualTime();
  void SetEnergy(int amount);
  void refreshEnergieUI();
  bool full() const;

  /// When the current period began, and what is left of it.
  DateTime lastSavedEnergieDate;
  TimeSpan partTime;
  RoutineHandle check_;
};

}  // namespace voidlark
