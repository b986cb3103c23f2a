/*
 * Carries a pickup along a straight fall and gives its effect to the ship that touches it. Release
 * takes a pooled copy and sets both ends of its path, OnEnable stamps the time, and Update works
 * out the position from that stamp. A touch runs Apply, which passes the pickup's code to the ship
 * through ShipCode, to a booster button, or to the stage and skin handlers. Caught or fallen past
 * the field, the object is handed to the pool.
 */
#include "play/pickups/move_item.h"

#include "foundation/audio/fx_sound.h"
#include "foundation/game_state.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "platform/scene/pool.h"
#include "play/boosters/press_button.h"
#include "play/level_manager_base.h"
#include "play/pickups/pickup_codes.h"
#include "ship/player.h"
#include "ship/shields/shield.h"
#include "ship/ship_data.h"

namespace voidlark {
namespace {

constexpr float kBelowTheField = -6;

/// Outside survival and duels, a booster that is caught goes off at once.
void UseBoosterAtOnce(std::string_view button_name) {
  if (InSurvival() || InMultiplayer()) return;
  if (const Ref<SceneObject> icon = MoveItem::findIcon(button_name)) icon->GetComponent<pressButton>()->Use();
}

// The count is tested before child(0), so a dial without children reads as not shown.
bool StageDialShown() {
  const Ref<SceneObject> dial = Find("_stageTimer");
  return dial && dial->child_count() > 0 && dial->child(0)->active_self();
}

}  // namespace

void MoveItem::Describe(Type<MoveItem>& type) {
  type.Field("startPosition", &MoveItem::startPosition);
  type.Field("targetPosition", &MoveItem::targetPosition);
  type.Field("speed", &MoveItem::speed);
  type.Field("valueItem", &MoveItem::valueItem);
  type.Field("itemX", &MoveItem::itemX);
  type.Field("itemX_Ship", &MoveItem::itemX_Ship);
  type.Field("isRanomGem", &MoveItem::isRanomGem);
  type.Field("gemIcons", &MoveItem::gemIcons);
  type.Field("EF_TakeItem", &MoveItem::EF_TakeItem);
}

Ref<SceneObject> MoveItem::Release(Ref<SceneObject> pickup, Vec3 start, Vec3 target) {
  if (!pickup) return {};
  const Ref<SceneObject> copy = Pool::Spawn(pickup, {.position = start});
  if (const Ref<MoveItem> item = copy->GetComponent<MoveItem>()) {
    // Set on every release, since a pooled copy may still hold the path of its last use.
    item->startPosition = start;
    item->targetPosition = target;
  }
  return copy;
}

Ref<SceneObject> MoveItem::findIcon(std::string_view name) {
  for (const Ref<pressButton>& button : FindAllOfType<pressButton>()) {
    if (button->object().name() == name) return button->object();
  }
  return {};
}

void MoveItem::OnEnable() {
  startTime = Time::now();
  if (!gemIcons.empty()) ShowGem();
}

void MoveItem::ShowGem() {
  // The draw is kept in a field because Apply passes it on for kRandomGem, so the gem gained is
  // the one pictured.
  if (isRanomGem) rndGem = Random::Index(gemIcons);
  const int gem = isRanomGem ? rndGem : itemX;
  if (gem < 0 || gem >= std::ssize(gemIcons)) return Log::Error("*** error gem icon!");
  object().child(0)->GetComponent<Sprite>()->image = gemIcons[gem];
}

void MoveItem::Update() {
  // Computed from the start and the elapsed time, not added up per frame, so the frame rate does
  // not matter. At speed 2, a pickup that starts at y 5.95 and falls straight is at -0.05 after
  // three seconds.
  object().SetPosition(MoveTowards(startPosition, targetPosition, std::max(0.f, Time::now() - startTime) * speed));
  if (object().position().y < kBelowTheField) Pool::Return(object());
}

void MoveItem::OnTriggerEnter(Collider& other) {
  if (!other.object().HasTag("Player") && !other.object().HasTag("fakeItemCollider")) return;
  if (EF_TakeItem) Pool::Spawn(EF_TakeItem, {.position = other.object().position()});
  FXSound::Play(&FXSound::PlayerGetItem);
  if (Player::instance) Apply(*Player::instance);

  // Worked out before the pickup is handed back, while its tag still belongs to this catch.
  const bool ends_offer = object().HasTag(kOfferTag) && (InSurvival() || GameStateIs(GameState::endlessModeScene));
  Pool::Return(object());
  if (!ends_offer) return;
  for (const Ref<SceneObject>& offer : FindAllWithTag(kOfferTag)) {
    offer->SetActive(false);  // The ship may be touching two of them.
    Destroy(offer);
  }
}

void MoveItem::Apply(Player& player) const {
  using namespace pickup_code;
  // There is no return after this block, because a code can match both here and below. Code 10
  // reaches the ship as 8 and then also sets off the shield button.
  if (const std::optional<int> code = ShipCode(valueItem)) {
    player.itemX = valueItem == kRandomGem ? rndGem : itemX;
    player.ChangeStypeGun(*code);
  }
  switch (valueItem) {
    case kPower:
      // An amount of 0 counts as one step; 3 gives three.
      for (int i = 0; i < (itemX == 0 ? 1 : itemX); ++i) player.IncreaseShipPower();
      return;
    case kSuperPower: return player.ActivatePower();
    case kShieldBooster: return UseBoosterAtOnce("shieldIcon");
    case kBombBooster: return UseBoosterAtOnce("bombIcon");
    case kStage:
    case kNextStage: return ApplyStage();
    case kShipAndSkin: return ApplyShipAndSkin(player);
  }
}

// Outside survival this starts the stage the record already has and ignores itemX. In survival it
// picks the stage first, then ends a running one before the record is enabled again.
void MoveItem::ApplyStage() const {
  const Ref<shipData> record = Player::CurrentShip;
  if (!record) return;
  record->OnEnable();
  if (!InSurvival()) {
    if (record->shipStage >= 0) record->ActivateStage();
    return;
  }
  if (valueItem == pickup_code::kStage) {
    record->shipStage = itemX;
  } else if (StageDialShown()) {
    // Wraps around: the last stage is followed by 0, and so is -1, the value ApplyShipAndSkin
    // leaves.
    record->shipStage = (record->shipStage + 1) % shipData::kStageCount;
  }
  if (record->IsStageActive()) record->DeactivateStageTest();
  record->stateActivator = true;
  record->OnEnable();
}

void MoveItem::ApplyShipAndSkin(Player& player) const {
  if (const Ref<shipData> record = Player::CurrentShip) {
    // The old ship's shield and stage are cleared first, while CurrentShip still points to its
    // record.
    record->actualShield = record->shipStage = -1;
    Shield::DisableActive();
    record->DeactivateStageTest();
    record->OnEnable();
  }
  // Passed as it stands, without ShipCode's shift, so itemX_Ship must hold the ship's own code.
  // The skin comes second, with its number put in itemX just before.
  player.ChangeStypeGun(itemX_Ship);
  player.itemX = itemX;
  player.ChangeStypeGun(ship_change::kSkin);
}

}  // namespace voidlark
