/*
 * Runs the skill screen, where twelve skills rise level by level, either for diamonds or through a
 * slot of the prize wheel, which is spun for coins. Both ways meet in Raise, which stores the
 * level, has the game's skill values worked out again and selects the skill. Selecting sets the
 * price that buySkill and diamondCheck rely on, so OnEnable selects skill 0 at once. Update and
 * the repeating diamondCheck keep the buttons in step with balances that change elsewhere.
 */
#include "garage/skills/game_skills_controller.h"

#include "economy/global_lock_system.h"
#include "foundation/services/analytics.h"
#include "garage/offers.h"
#include "garage/skills/skill_wheel_results.h"
#include "menus/setup.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/prize_wheel.h"
#include "platform/ui/text.h"
#include "ship/game_skills.h"

namespace voidlark {
namespace {

using namespace skill_keys;

// The position in this list is the skill's index, shared with skills and skillButtons and used by
// the values in wheelButtons. Moving an entry would tie a skill to another one's stored level.
constexpr gameSkillsController::Twelve<std::string_view> kSkillKeys{
    kBossShotDelay, kBossBulletSpeed, kShieldTime,    kPlayerDamage,    kGemChance,        kSuperTime,
    kBombDamage,    kDroneLife,       kDroneDropRate, kEnemyBulletRate, kEnemyBulletSpeed, kEnemySpeed};
constexpr int kTopIndex = gameSkills::kLevelCount - 1;

constexpr std::string_view kSpinCountKey = "SkillSpinCount";
constexpr int kFirstSpinPrice = 4000, kSpinPriceStep = 2000;
constexpr int kDiamondsPerLevel = 15;
constexpr float kCheckSeconds = 0.1f, kSpinButtonSeconds = 0.5f;

bool IsSkill(int index) { return index >= 0 && index < gameSkillsController::kSkillCount; }

// Says nothing when the balance covers the amount, so a tap that comes after the balance has risen
// raises no message.
void ExplainShortage(const Amount& amount) {
  if (amount.in_stock() || !globalLockSystem::instance) return;
  globalLockSystem::instance->missingResources(amount.title(), static_cast<int>(amount.resource));
}

}  // namespace

void skill::Describe(Type<skill>& type) {
  type.Field("name", &skill::name).Required();
  type.Field("icon", &skill::icon).Required();
  type.Field("desccription", &skill::desccription).Required();
}

void gameSkillsController::Describe(Type<gameSkillsController>& type) {
  type.Field("skills", &gameSkillsController::skills).Required();
  type.Field("skillButtons", &gameSkillsController::skillButtons).Required();
  type.Field("colliderButtons", &gameSkillsController::colliderButtons).Required();
  type.Field("wheelButtons", &gameSkillsController::wheelButtons).Required();
  type.Field("selector", &gameSkillsController::selector).Required();
  type.Field("skillName_print", &gameSkillsController::skillName_print).Required();
  type.Field("skillDesc_print", &gameSkillsController::skillDesc_print).Required();
  type.Field("spinButton_print", &gameSkillsController::spinButton_print).Required();
  type.Field("upgradeButton_print", &gameSkillsController::upgradeButton_print).Required();
  type.Field("inActiveUpgradeButton_print", &gameSkillsController::inActiveUpgradeButton_print).Required();
  type.Field("skillIcon", &gameSkillsController::skillIcon).Required();
  type.Field("spinButton", &gameSkillsController::spinButton).Required();
  type.Field("upgradeButton", &gameSkillsController::upgradeButton).Required();
  type.Field("inActiveUpgradeButton", &gameSkillsController::inActiveUpgradeButton).Required();
  type.Field("maxButton", &gameSkillsController::maxButton).Required();
  type.Field("backButton", &gameSkillsController::backButton);
  type.Field("wheel", &gameSkillsController::wheel).Required();
  type.Method("SpinWheel", &gameSkillsController::SpinWheel);
  type.Method("buySkill", &gameSkillsController::buySkill);
  type.Method("setSkill", &gameSkillsController::setSkill);
  type.Method("showButton", &gameSkillsController::showButton);
  type.Method("checkSpinPrice", &gameSkillsController::checkSpinPrice);
  type.Method("checkSkillPrice", &gameSkillsController::checkSkillPrice);
}

int gameSkillsController::SpinCount() { return Balances::Of(kSpinCountKey); }

// The price grows with each spin counted in the profile: 4000, then 6000, then 8000.
int gameSkillsController::SpinPrice() { return kFirstSpinPrice + kSpinPriceStep * SpinCount(); }

int gameSkillsController::getSkillLevel(int val) { return IsSkill(val) ? Balances::Of(kSkillKeys[val]) : 0; }

void gameSkillsController::OnEnable() {
  if (setup::instance) setup::instance->disableAllMainTextureRender();
  instance = this;
  SetActiveIfPresent(backButton, false);
  UpdateScreen();
  setSkill(0);
}

void gameSkillsController::Update() {
  // Checked every frame, because the end of a spin and a change of coins are not reported to this
  // class.
  spinButton->interactable = !wheel->spinning() && Balances::Coins() >= SpinPrice();
}

void gameSkillsController::OnDisable() {
  instance = nullptr;
  // The check schedules itself again each time, so it has to be stopped here.
  CancelInvoke(&gameSkillsController::diamondCheck);
}

void gameSkillsController::SpinWheel() {
  if (wheel->spinning() || Balances::Coins() < SpinPrice()) return;
  PrizeWheel::spin_allowed = true;
  // Pay before counting the spin, since the price follows from the count: the other way round, the
  // first spin would take 6000 instead of 4000.
  Balances::Add(keys::kCoins, -SpinPrice());
  Balances::Add(kSpinCountKey, 1);
  UpdateScreen();
  SkillWheelResults::spinEnd = false;
  wheel->Spin();
  Analytics::Log("Lucky_wheel_spinned");
}

void gameSkillsController::buySkill() {
  // A price of 0 marks a skill at its top level, not a free one.
  if (price == 0 || Balances::Diamonds() < price) return;
  Balances::Add(keys::kDiamonds, -price);
  Raise(selectedSkill);
}

// The slot is a position on the wheel, and wheelButtons translates it to a skill index. A slot
// outside that list throws, while an entry that is no skill is ignored by Raise.
void gameSkillsController::setSkillEndWhill(int slot) { Raise(wheelButtons.at(slot)); }

void gameSkillsController::Raise(int skill_index) {
  if (!IsSkill(skill_index)) return;
  // At the top level nothing is added, but the skill is still selected and the screen redrawn.
  if (getSkillLevel(skill_index) < kTopIndex) Balances::Add(kSkillKeys[skill_index], 1);
  // Must follow the stored change, so that the values are worked out from the new level.
  if (gameSkills::Instance) gameSkills::Instance->getActualSkillsValue();
  UpdateScreen();
  setSkill(skill_index);
}

void gameSkillsController::setSkill(int val) {
  if (!IsSkill(val)) return;
  selectedSkill = val;
  // Has to come before the price is set, because it fills in the level that the price is based on.
  refreshSkillData();
  const skill& shown = skills[val];
  skillName_print->text = shown.name;
  skillDesc_print->text = shown.desccription;
  skillIcon->image = shown.icon;
  MoveMarker(*skillButtons[val]);
  // Level 0 costs 15 diamonds to raise and level 3 costs 60. At the top the price is 0, which
  // hides both upgrade buttons.
  price = shown.level < kTopIndex ? kDiamondsPerLevel * (shown.level + 1) : 0;
  upgradeButton_print->text = inActiveUpgradeButton_print->text = std::to_string(price);
  diamondCheck();
}

void gameSkillsController::refreshSkillData() {
  for (int i = 0; i < kSkillCount; ++i) {
    skills[i].level = getSkillLevel(i);
    // Levels are stored from 0 and shown from 1, so a new skill reads 1/12. The 12 is plain text
    // and does not follow kLevelCount.
    skillButtons[i]->GetComponentInChildren<Text>(Include::Inactive)->text = fmt::format("{}/12", skills[i].level + 1);
  }
}

void gameSkillsController::UpdateScreen() {
  spinButton_print->text = std::to_string(SpinPrice());
  if (setup::instance) setup::instance->refreshCoin();
}

// Shows exactly one of the three buttons, then repeats itself, so that diamonds gained or spent
// elsewhere are noticed.
void gameSkillsController::diamondCheck() {
  const bool affordable = Balances::Diamonds() >= price;
  upgradeButton->SetActive(price > 0 && affordable);
  inActiveUpgradeButton->SetActive(price > 0 && !affordable);
  maxButton->SetActive(price == 0);
  // setSkill calls this too, so the pending call is dropped first; otherwise each selection would
  // add another repeating check.
  CancelInvoke(&gameSkillsController::diamondCheck);
  // An inactive screen must not start the repetition, as its OnDisable has already run.
  if (active_and_enabled()) Invoke(&gameSkillsController::diamondCheck, kCheckSeconds);
}

// Borrows the marker that setSkill places on the skill buttons; the next selection moves it back
// there.
void gameSkillsController::setActualBox(int slot) { MoveMarker(*colliderButtons.at(slot)); }

void gameSkillsController::MoveMarker(const SceneObject& place) { SetCanvasPosition(*selector, CanvasPosition(place)); }

void gameSkillsController::showButton() { Invoke(&gameSkillsController::enableSpinButton, kSpinButtonSeconds); }

void gameSkillsController::enableSpinButton() { spinButton->object().SetActive(true); }

void gameSkillsController::checkSpinPrice() {
  // During a spin the price is already that of the next one, so no shortage is reported.
  if (!wheel->spinning()) ExplainShortage({Resource::Coins, SpinPrice()});
}

// At the top level the price is 0, which a balance of 0 or more covers, so nothing is reported.
void gameSkillsController::checkSkillPrice() { ExplainShortage({Resource::Diamonds, price}); }

}  // namespace voidlark
