// A booster button in the field: the shield, slow motion or the bomb. A finger that is down over it uses it. The shield
// button also runs the cycle of the ship's own shield, and its dial (shield_button.cpp).
#pragma once

#include <string>
#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace voidlark {

class Image;
class Text;
class WorldText;

class pressButton : public Component {
 public:
  static void Describe(Type<pressButton>& type);

  /// The shield button, or any other in a scene without one.
  static inline Ref<pressButton> instance;

  bool isShield = false, isRetarder = false, isBomb = false;

  /// Templates by shield index; 0 is the booster's.
  std::vector<Ref<SceneObject>> shields;
  /// Shields 1 to 9, then shield 0.
  std::vector<Picture> activeShieldIcons, inActiveShieldIcons;
  Ref<WorldText> surv_ShieldUItimer;
  /// The dial: the game manager's for the shield, and authored for slow motion.
  Ref<Text> shieldUItimer;
  Ref<Image> shieldUIAmount, shieldUImage;
  Ref<SceneObject> shieldUIicon;
  float timeUntilShieldActivation = 0;
  /// The shield that the button brings up; -1 for none.
  int actualShipShield = -1;
  /// The recharge and the lifetime that the skills and the ship's record last reported.
  float shieldTimer = 1, shieldActivatedTimer = 10;

  Ref<SceneObject> retarderObject;
  Ref<Text> retarderUItimer;
  /// Seconds of slow motion left, as the ship counts them.
  float retarderTimer = 1;

  Ref<SceneObject> bombObject;
  float bombRadius = 10, bombDamage = 0;
  /// The bomb skill scales the damage.
  bool isPlayerBoostBomb = false;

  /// Arms the button and brings the ship's shield up if it is due. The ship calls it again after every pickup.
  void Start() override;
  /// Cancels the pending end of the booster's protection.
  void CleanUp();
  /// Uses the booster, as a finger does.
  void Use();
  void activatedShield();

 private:
  void OnEnable() override;
  void Update() override;

  bool UnderFinger() const;
  void SetArmed(bool armed);
  void reinitDrag() { isDrag = false; }
  void UseRetarder();
  void UseBomb();
  void UpdateBombIcon();
  void UpdateRetarderIcon();

  void StartShield();
  void UpdateShield();
  void UpdateShieldCycle();
  void UpdateSurvivalShield();
  void UseShield();
  void RaiseShield(int index);
  void ShowDial(bool shield_up, float fill);
  void activatedSavedShield();
  void disableShield();

  /// While the booster's shield is up: the ship that it was raised on, and that ship's own shield.
  int activeBosterShield = 0;
  int savePreShield = -1;
  /// It was used a moment ago.
  bool isDrag = false;
};

}  // namespace voidlark
