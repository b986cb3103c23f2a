/*
 * Runs a booster button that is hit-tested in the game world through its collider. Start arms it
 * by enabling its sprite and collider; Update then refreshes the icons and, when a held finger is
 * over the button, calls Use, which hands over to the shield, slow motion or bomb. The armed
 * entries in Balances decide whether the icons of the last two show, and using a booster sets its
 * entry to 0.
 */
#include "play/boosters/press_button.h"

#include "foundation/balances.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/world_text.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "play/game_manager_behavior.h"
#include "ship/game_skills.h"
#include "ship/player.h"
#include "ship/projectiles/bomb_bullet.h"

namespace voidlark {
namespace {

constexpr float kRestSeconds = 0.2f;
constexpr float kBombSeconds = 2;

}  // namespace

void pressButton::Describe(Type<pressButton>& type) {
  type.Field("isShield", &pressButton::isShield);
  type.Field("actualShipShield", &pressButton::actualShipShield);
  type.Field("isRetarder", &pressButton::isRetarder);
  type.Field("isBomb", &pressButton::isBomb);
  type.Field("shields", &pressButton::shields);
  type.Field("activeShieldIcons", &pressButton::activeShieldIcons);
  type.Field("inActiveShieldIcons", &pressButton::inActiveShieldIcons);
  type.Field("surv_ShieldUItimer", &pressButton::surv_ShieldUItimer);
  type.Field("shieldUItimer", &pressButton::shieldUItimer);
  type.Field("shieldUIAmount", &pressButton::shieldUIAmount);
  type.Field("shieldUImage", &pressButton::shieldUImage);
  type.Field("retarderObject", &pressButton::retarderObject);
  type.Field("retarderUItimer", &pressButton::retarderUItimer);
  type.Field("bombObject", &pressButton::bombObject);
  type.Field("bombRadius", &pressButton::bombRadius);
  type.Field("bombDamage", &pressButton::bombDamage);
  type.Field("isPlayerBoostBomb", &pressButton::isPlayerBoostBomb);
}

void pressButton::OnEnable() {
  // The shield button takes the place even from another button; the others only fill it when it is
  // empty.
  if (isShield || !instance) instance = this;
}

void pressButton::Start() {
  if (surv_ShieldUItimer) surv_ShieldUItimer->object().SetActive(false);
  // Comes before StartShield, which may disarm the button again if no booster is held.
  SetArmed(true);
  if (isShield) StartShield();
}

void pressButton::CleanUp() { CancelInvoke(&pressButton::disableShield); }

void pressButton::Update() {
  if (isShield) UpdateShield();
  // The icons come before the finger, since UnderFinger demands an enabled sprite: a bomb or slow
  // motion that is not armed is refused in the same frame.
  UpdateBombIcon();
  UpdateRetarderIcon();
  if (UnderFinger()) Use();
}

// Only the face and the touch area are switched; the component stays enabled, so Update goes on
// running the shield while the button is hidden.
void pressButton::SetArmed(bool armed) {
  if (const Ref<Sprite> face = GetComponent<Sprite>()) face->SetEnabled(armed);
  if (const Ref<Collider> area = GetComponent<Collider>()) area->SetEnabled(armed);
}

// A button that cannot be seen, or lies behind a window, is not used; nor is one while the ship is down.
bool pressButton::UnderFinger() const {
  if (!Input::pointer_held() || Time::scale() == 0) return false;
  const Ref<Sprite> face = GetComponent<Sprite>();
  const Ref<Collider> area = GetComponent<Collider>();
  const Ref<Camera> camera = Camera::Main();
  const Ref<GameManagerBehavior> level = GameManagerBehavior::Instance;
  if (!face || !face->enabled() || !area || !area->enabled() || !camera || !level || level->gameOver) return false;
  const Vec2 finger = camera->ScreenToWorld(Input::pointer());
  return area->bounds().Contains(finger) && !Ui::PointerOverUi();
}

void pressButton::Use() {
  // A finger that stays down would use the button again in each frame; `isDrag` holds it off for
  // 0.2 seconds. Without a ship nothing is used and no rest begins.
  if (isDrag || !Player::instance) return;
  if (isShield) UseShield();
  if (isRetarder) UseRetarder();
  if (isBomb) UseBomb();
  isDrag = true;
  Invoke(&pressButton::reinitDrag, kRestSeconds);
}

void pressButton::UseRetarder() {
  Balances::Set(keys::kRetarderArmed, 0);
  SetActiveIfPresent(retarderObject, true);
  Player::instance->retarder = true;
}

void pressButton::UseBomb() {
  // Cleared first, so one button sets off one bomb.
  isBomb = false;
  if (!bombObject) return;
  Balances::Set(keys::kBombArmed, 0);
  const Ref<SceneObject> blast =
      Instantiate(bombObject, {.position = Player::instance->object().position(), .rotation = 0});
  // A bombDamage of 200 with a multiplier of 1.5 deals 300; without the flag or the skills the
  // factor is 1.
  const float skill = isPlayerBoostBomb && gameSkills::Instance ? gameSkills::Instance->actualBombDamageMultiplier : 1;
  // Damage and radius are in place before the blast is switched on.
  blast->GetComponent<bombBullet>()->SetData({.Damage = bombDamage * skill, .Radius = bombRadius});
  blast->SetActive(true);
  Destroy(blast, kBombSeconds);
}

void pressButton::UpdateBombIcon() {
  // After use `isBomb` is false; an object named bombIcon still gets past this line, so that its
  // face is switched off.
  if (!isBomb && object().name() != "bombIcon") return;
  if (const Ref<Sprite> face = GetComponent<Sprite>()) face->SetEnabled(isBomb && Balances::Of(keys::kBombArmed) == 1);
}

// The slow motion's button shows while the booster is held for the level and not yet used; the dial tells its time.
void pressButton::UpdateRetarderIcon() {
  if (const Ref<Sprite> face = GetComponent<Sprite>(); face && isRetarder)
    face->SetEnabled(Balances::Of(keys::kRetarderArmed) == 1);
}

}  // namespace voidlark
