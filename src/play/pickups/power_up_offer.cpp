/*
 * Draws three pickup templates and sets copies of them falling side by side. Draw rolls again
 * until the three differ from each other and from the offer before, then may put a rare item in
 * the first place. Release shuffles the result over the lanes and gives each copy its path. The
 * pre_ fields and rareMax carry over between calls, so each draw depends on the earlier ones.
 */
#include "play/pickups/power_up_offer.h"

#include "platform/core/lists.h"
#include "play/pickups/move_item.h"
#include "play/waves/wave_draw.h"

namespace voidlark {
namespace {

// Ends the search when the pools are too small to avoid a likeness; the last roll then stands.
constexpr int kMostAttempts = 200;
/// After so many attempts the rare item may repeat.
constexpr int kAttemptsForNewRare = 3;
constexpr float kLanes[] = {1.2f, 0, -1.2f};

// Tests one direction only: "GunBlue" contains "Gun", but not the reverse. An empty entry matches
// nothing.
bool Contains(const PowerUpOffer::Pool& pool, int index, const PowerUpOffer::Pool& other_pool, int other_index) {
  const Ref<SceneObject> one = ItemOrEmpty(pool, index), other = ItemOrEmpty(other_pool, other_index);
  return one && other && one->name().find(other->name()) != std::string::npos;
}

}  // namespace

void PowerUpOffer::Describe(Type<PowerUpOffer>& type) {
  type.Field("upgradePowerUpSlot1", &PowerUpOffer::upgradePowerUpSlot1);
  type.Field("upgradePowerUpSlot2", &PowerUpOffer::upgradePowerUpSlot2);
  type.Field("upgradePowerUpSlot3", &PowerUpOffer::upgradePowerUpSlot3);
  type.Field("Rare_itemsPool", &PowerUpOffer::Rare_itemsPool);
  type.Field("Rare_item_rate", &PowerUpOffer::Rare_item_rate);
  type.Field("Rare_items_max", &PowerUpOffer::Rare_items_max);
}

PowerUpOffer::Pool PowerUpOffer::Draw() {
  const Pool &first = upgradePowerUpSlot1, &second = upgradePowerUpSlot2, &third = upgradePowerUpSlot3;
  preRandomRare = DrawOtherThan(preRandomRare, 100);

  int rare = 0, r1 = 0, r2 = 0, r3 = 0;
  for (int attempt = 1; attempt <= kMostAttempts; ++attempt) {
    rare = Random::Index(Rare_itemsPool);
    r1 = Random::Index(first);
    r2 = Random::Index(second);
    r3 = Random::Index(third);
    const bool alike =
        Contains(first, r1, second, r2) || Contains(second, r2, third, r3) || Contains(first, r1, third, r3);
    const bool repeats = Contains(first, r1, first, pre_r1) || Contains(second, r2, second, pre_r2) ||
                         Contains(third, r3, third, pre_r3) ||
                         (attempt <= kAttemptsForNewRare && Contains(Rare_itemsPool, rare, Rare_itemsPool, preRare));
    if (!alike && !repeats) break;
  }
  // Kept even when the rare item is not used, so the next draw compares against what was rolled,
  // not what fell.
  preRare = rare;
  pre_r1 = r1;
  pre_r2 = r2;
  pre_r3 = r3;

  // With a rate of 10, a roll of 10 still passes and 11 does not.
  const bool lucky = preRandomRare <= Rare_item_rate && rareMax < Rare_items_max && !Rare_itemsPool.empty();
  rareMax += lucky;
  return {lucky ? Rare_itemsPool[rare] : ItemOrEmpty(first, r1), ItemOrEmpty(second, r2), ItemOrEmpty(third, r3)};
}

void PowerUpOffer::Release() {
  Log::Info("PowerUp Generalas");
  Pool offers = Draw();
  // Keeps the slot a template came from, or its being rare, from deciding its lane.
  Random::Shuffle(offers);
  for (size_t lane = 0; lane < offers.size(); ++lane) {
    if (!offers[lane]) continue;
    // Not from the pool, where the tag would stay on it.
    const Vec3 start{kLanes[lane], 5.95f, 2};
    const Ref<SceneObject> offer = Instantiate(offers[lane], {.position = start});
    offer->SetTag(MoveItem::kOfferTag);
    MoveItem& item = *offer->GetComponent<MoveItem>();
    item.startPosition = start;
    // The end lies below the height at which MoveItem gives a pickup up, so an uncaught one does
    // not stop in view.
    item.targetPosition = {start.x, -10, start.z};
  }
}

}  // namespace voidlark
