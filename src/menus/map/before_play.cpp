/*
 * Runs the screen between choosing a level and fighting it. It shows the level, its mode and its
 * reward, and lets the player arm boosters, which leave the stock when chosen and return to it
 * when deselected or cancelled. `Start` first settles the boosters left armed from before, then
 * redraws the tiles and applies a gift; later taps go through `OnClick_Bough`, which ends in
 * `refreshInventory`. Starting launches the scene once, while going back is decided by the
 * previous game state, which the map, the shop and the info panel share.
 */
#include "menus/map/before_play.h"

#include "economy/reward_entry.h"
#include "foundation/audio/fx_sound.h"
#include "foundation/balances.h"
#include "foundation/cheats.h"
#include "foundation/game_state.h"
#include "foundation/index_check.h"
#include "foundation/scene_names.h"
#include "foundation/services/analytics.h"
#include "menus/map/booster_button.h"
#include "menus/map/select_level.h"
#include "menus/map/setup_helper.h"
#include "menus/setup.h"
#include "modes/endless_mode_rewards.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/level_manager.h"
#include "ship/ship_data.h"

namespace voidlark {
namespace {

using enum GameState;

// The closed screen is moved here instead of being deactivated, so its updates and timers keep
// running.
constexpr Vec3 kOffScreen{10000, 0, 0};
constexpr float kBackButtonDelay = 0.02f;
/// By the stars that the level has so far.
constexpr std::array kModeLines{"- Normal mode -", "- Hard mode -", "- Insane mode -", "- Insane mode -"};
constexpr char kEndlessModeLine[] = "- Endless mode -";

void Click() { FXSound::Play(&FXSound::ButtonClick); }

// Counted from 0. The key comes from `SelectLevel`, so it can differ from plain `kLevel`.
int ChosenLevel() { return Prefs::GetInt(SelectLevel::Key(keys::kLevel)); }

/// Empty for a stored number of stars that no level can have.
const char* ModeLine(int level) {
  // A level with 1 star is offered in hard mode; 2 and 3 stars both give insane mode.
  const int stars = Prefs::GetInt(keys::LevelStars(level));
  return stars >= 0 && stars < std::ssize(kModeLines) ? kModeLines[stars] : nullptr;
}

}  // namespace

void BeforePlay::Describe(Type<BeforePlay>& type) {
  type.Field("playerItem", &BeforePlay::playerItem);
  type.Field("btn_Power", &BeforePlay::btn_Power).Required();
  type.Field("btn_Heath", &BeforePlay::btn_Heath).Required();
  type.Field("btn_Bullet", &BeforePlay::btn_Bullet).Required();
  type.Field("btn_Shild", &BeforePlay::btn_Shild).Required();
  type.Field("btn_Bomb", &BeforePlay::btn_Bomb).Required();
  type.Field("btn_Retarder", &BeforePlay::btn_Retarder).Required();
  type.Field("text_Level", &BeforePlay::text_Level).Required();
  type.Field("text_LevelType", &BeforePlay::text_LevelType).Required();
  type.Field("coin_ValueText", &BeforePlay::coin_ValueText);
  type.Field("award_area", &BeforePlay::award_area);
  type.Field("shipsData", &BeforePlay::shipsData).Required();
  type.Field("shipSkins", &BeforePlay::shipSkins).Required();
  type.Field("startShipIcon", &BeforePlay::startShipIcon).Required();
  type.Field("shipShopWin", &BeforePlay::shipShopWin);
  type.Field("level_debuger", &BeforePlay::level_debuger);
  type.Field("BuggosPalyavalasztofunkcio", &BeforePlay::BuggosPalyavalasztofunkcio);
  type.Method("OnClick_StartBeforePlay", &BeforePlay::OnClick_StartBeforePlay);
  type.Method("OnClick_BackBeforePlay", &BeforePlay::OnClick_BackBeforePlay);
  type.Method("OnClick_BackInGame", &BeforePlay::OnClick_BackInGame);
  type.Method("decShipCnt", &BeforePlay::decShipCnt);
  type.Method("setBoosterInfoPanel", &BeforePlay::setBoosterInfoPanel);
}

void BeforePlay::OnEnable() {
  intance = this;
  if (SelectLevel::instance) updateLevelInfo();
  // The last level has had its extra life; one chosen on this screen stays.
  if (!started_) SetBoosterArmed(Booster::ExtraLife, false);
}

void BeforePlay::Start() {
  started_ = true;
  Time::SetScale(1);
  // Both lists need a first entry, since `at` throws on an empty one.
  startShipIcon->image = shipSkins.at(0).WornBy(*shipsData.at(0));
  if (level_debuger && BuggosPalyavalasztofunkcio) {
    level_debuger->changed.Subscribe(this, [this](int) { DropdownValueChanged(level_debuger); });
  }
  ShowStarsToDeveloper();

  for (const auto& [booster, tile] : BoosterButtons()) {
    // The booster's number is captured by value, because the loop's bindings are gone when the
    // click arrives.
    tile->button->click.Subscribe(this, [this, number = static_cast<int>(booster)] { OnClick_Bough(number); });
  }
  // The last level has had these. It clears the other two itself, so one still marked never reached it.
  for (const Booster booster : {Booster::Shield, Booster::Bomb, Booster::Retarder}) SetBoosterArmed(booster, false);
  // Has to follow the clearing above, or used boosters would be given back as well, and to precede
  // `refreshInventory`, so that the tiles count what came back.
  ReturnArmedBoosters();
  // Nothing is armed any more, so no tile may start as chosen. `TakeGiftBooster` relies on this
  // too.
  buttonStatus.fill(false);
  refreshInventory();

  selectedShip(0);
  if (SelectLevel::instance) updateLevelInfo();
  TakeGiftBooster();
  // The reward texts are filled 0.1 seconds later, once the other objects of the scene have had
  // time to start.
  Invoke(&BeforePlay::AwardCalculator, 0.1f);
}

void BeforePlay::LateUpdate() {
  // The shop may have changed a stock.
  if (Input::pointer_pressed()) refreshInventory();
}

// Refreshes the level texts before moving into view, as another level may have been chosen while
// the screen was away.
void BeforePlay::openBoosterWin() {
  open_ = true;
  updateLevelInfo();
  object().SetLocalPosition(Vec3(0));
  ShowStarsToDeveloper();
}

// Clears `open_`, which keeps `BackToMap` from sliding the map twice.
void BeforePlay::closeBoosterWin() {
  open_ = false;
  if (setup::instance) SetActiveIfPresent(setup::instance->beforeMenuButtonObject, false);
  object().SetLocalPosition(kOffScreen);
  if (SelectLevel::instance) SelectLevel::instance->playMainMenuAnimations();
}

void BeforePlay::updateLevelInfo() {
  const bool endless = PreGameStateIs(endlessModeMenu, endlessModeScene);
  // The endless modes read the map's own key, the adventure reads `kLevel`. A stored 4 is shown as
  // LEVEL 5.
  const int level = endless ? ChosenLevel() : Prefs::GetInt(keys::kLevel);
  text_Level->text = fmt::format("LEVEL {}", level + 1);
  // Without a line for the stored stars, the text keeps what it had.
  if (const char* line = endless ? kEndlessModeLine : ModeLine(level)) text_LevelType->text = line;
}

// Goes by the current state, where `updateLevelInfo` goes by the previous one. In other states
// nothing changes.
void BeforePlay::AwardCalculator() {
  const int level = ChosenLevel();
  if (GameStateIs(endlessModeMenu, endlessModeScene)) {
    text_Level->text = fmt::format("LEVEL {}", level + 1);
    text_LevelType->text = kEndlessModeLine;
    PromiseEndlessReward(level);
  } else if (GameStateIs(AdventureScene) && coin_ValueText && ModeLine(level)) {
    coin_ValueText->text = fmt::format("x {}", LevelManager::AdventureWinCoins(level));
  }
}

// Leaves the promised reward in the static `actualEndlessModeReward`, where it outlasts this
// screen.
void BeforePlay::PromiseEndlessReward(int level) {
  // Cleared before the checks, so that a level without a reward does not inherit the last one's
  // promise.
  setup::actualEndlessModeReward.clear();
  const Ref<endlessModeRewards> rewards = endlessModeRewards::instance;
  if (!rewards || !CheckIndex(rewards->levelRewards, level, "levelRewards")) return;
  const _endlessPrize& prize = rewards->levelRewards[level];
  if (coin_ValueText) coin_ValueText->text = fmt::format("x {}", prize.amount);
  // Shows the type as configured, which may stand for several kinds; the one drawn below is not
  // revealed here.
  if (award_area) award_area->image = rewards->IconOf(prize.prizeType);

  // Drawn once and stored, so the kind is settled before the fight begins.
  const _endlessPrizeType kind = DrawPrizeKind(prize.prizeType);
  setup::actualEndlessModeReward.push_back({rewards->IconOf(kind), std::string(EnumName(kind)), prize.amount});
}

// The one place that pairs boosters with tiles. `Start` and `refreshInventory` both walk this
// list, so a tile added here gets its click handler and its display.
std::array<std::pair<Booster, Ref<BoosterButton>>, 6> BeforePlay::BoosterButtons() const {
  return {{{Booster::SuperPower, btn_Power},
           {Booster::ExtraLife, btn_Heath},
           {Booster::Bullet, btn_Bullet},
           {Booster::Shield, btn_Shild},
           {Booster::Bomb, btn_Bomb},
           {Booster::Retarder, btn_Retarder}}};
}

void BeforePlay::refreshInventory() {
  // Stocks are loaded before the loop, which reads them back through `playerItem`.
  playerItem.LoadStocks();
  for (const auto& [booster, tile] : BoosterButtons()) {
    tile->Show(playerItem.Price(booster), playerItem.Stock(booster), buttonStatus[static_cast<int>(booster)]);
  }
}

// A toggle: the first tap arms the booster, the second gives it back. A number that is no booster
// changes no stock but still becomes `lastIndex`.
void BeforePlay::OnClick_Bough(int number) {
  Click();
  if (IsBooster(number)) {
    const Booster booster{number};
    bool& chosen = buttonStatus[number];
    // Tested before the stock, so that a player who armed the last one, leaving 0, can still
    // return it.
    if (chosen) {
      ReturnBooster(booster);
      chosen = false;
    } else if (BoosterStock(booster) >= 1) {
      TakeBooster(booster);
      chosen = true;
    }
  }
  lastIndex = number;
  refreshInventory();
}

void BeforePlay::TakeGiftBooster() {
  const int gift = Prefs::GetInt(keys::kSelectBooster);
  // 0 stands for no gift.
  if (gift == 0) return;
  // Works as a tap on the tile. It must find the booster unchosen, or the toggle would return it
  // instead of arming it, and it arms nothing when the stock is empty.
  OnClick_Bough(gift);
  // Cleared even if nothing was armed, so that the next start does not try again.
  Balances::Set(keys::kSelectBooster, 0);
}

// Gives back what is armed and forgets the start ship, for leaving without a fight.
void BeforePlay::CancelAllPurchases() {
  ReturnArmedBoosters();
  // The next fight of any kind would use it up, even a trial of another ship.
  Balances::Set(keys::kSelectedStartShip, -1);
  // A tap in the scene's last moments must not return one again.
  buttonStatus.fill(false);
  refreshInventory();
}

// A ship with no stock opens the shop window but is still remembered in `selectBuyedShip`.
void BeforePlay::selectedShip(int ship) {
  if (Balances::Of(keys::StartShipStock(ship)) == 0) {
    Log::Info("Vásárolni kell!");
    SetActiveIfPresent(shipShopWin, true);
  }
  selectBuyedShip = ship;
  Balances::Set(keys::kSelectedStartShip, -1);
}

void BeforePlay::decShipCnt() {
  const std::string stock = keys::StartShipStock(selectBuyedShip);
  if (CheatsOn() && Balances::Of(stock) > 0) Balances::Add(stock, -1);
}

void BeforePlay::OnClick_StartBeforePlay() {
  // A second tap while the scene loads would otherwise launch it again.
  if (launched_) return;
  const bool endless = SelectLevel::instance && SelectLevel::instance->endlessMap;
  // Endless fights share one scene, while each adventure level has its own, numbered from 1:
  // stored level 0 loads `Level(1)`.
  sceneName = endless ? scenes::kEndlessBattle : scenes::Level(ChosenLevel() + 1);
  if (!Scenes::Has(sceneName)) {
    Log::Error("There is no scene {}", sceneName);
    FXSound::disButtonSoundClick();
    return;
  }
  // Set only after the scene is known to exist, so a failed attempt leaves the button working.
  launched_ = true;

  // A stored -1 means that no start ship was picked, and is logged as ship 0.
  const int ship = std::max(Prefs::GetInt(keys::kSelectedStartShip), 0);
  if (CheckIndex(shipsData, ship, "shipsData")) Analytics::Log("startship", "ship", shipsData[ship]->object().name());
  Click();

  const Ref<setup> menu = setup::instance;
  // The shared endless scene does not tell the level, so `setup` carries the number across.
  if (menu && endless) menu->selectedEndlessLevel = ChosenLevel();
  if (menu) menu->showLoadingScreen();
  SceneLoader::LoadScene(sceneName);
  SetGameState(endless ? endlessModeScene : AdventureScene);
  if (!menu) return;
  menu->hideHeader();
  // The header comes back over the result screens.
  SetActiveIfPresent(menu->beforeMenuButtonObject, false);
}

void BeforePlay::OnClick_BackBeforePlay() {
  const Ref<setup> menu = setup::instance;
  if (!menu) return;
  // Coming back from the shop leaves the menu animations as they are.
  if (!GameStateIs(Shop)) menu->resetMenuAnimations();
  Click();

  // The previous state says where back leads; the current one only tells whether the shop is open
  // on top.
  switch (PreGameState()) {
    case AdventureScene:
    case endlessModeMenu: return BackToMap();
    case selectBooster:
      if (!GameStateIs(Shop)) return SetGameState(AdventureScene, AdventureScene);
      BackFromShop();
      // An open info panel has the header's back button hidden. Otherwise the button before the
      // menu returns after 0.02 seconds.
      if (boosterInfoPanelOpen) return SetActiveIfPresent(menu->headerBackButton, false);
      return Invoke(&BeforePlay::waitedBeforeButtoneneble, kBackButtonDelay);
    case boosterShop:
      BackFromShop();
      menu->backBoosterShop();
      return Invoke(&BeforePlay::waitedBeforeButtoneneble, kBackButtonDelay);
    case boosterInfo:
      if (setupHelper::instance) setupHelper::instance->setInfoPanelAnim();
      return;
    default: return;
  }
}

void BeforePlay::BackToMap() {
  // Makes the previous state current, so the `GameStateIs` tests below ask about the screen being
  // returned to.
  SetGameState(PreGameState());
  const Ref<SelectLevel> map = SelectLevel::instance;
  // Without a map in the scene, whatever listens for `OnClick_Back` handles the tap.
  if (!map) return SceneLoader::BroadcastMessage("OnClick_Back");
  // The slide is a toggle: a second tap would send the map away again.
  if (!open_) return;

  // The endless map is refreshed before it slides into view.
  if (GameStateIs(endlessModeMenu)) map->Show();
  map->menuAnimator->SetTrigger("slideLeft");
  if (GameStateIs(AdventureScene) && setupHelper::instance) setupHelper::instance->setSlidePanel(true);
  // Last, because it clears the `open_` flag tested above.
  closeBoosterWin();
}

// Needs `setup::instance`, which `OnClick_BackBeforePlay` has checked.
void BeforePlay::BackFromShop() {
  SetActiveIfPresent(setup::instance->shopObject, false);
  const bool endless = SelectLevel::instance && SelectLevel::instance->endlessMap;
  // The map's own flag picks the second state, since the states at this point belong to the shop.
  SetGameState(selectBooster, endless ? endlessModeMenu : AdventureScene);
}

void BeforePlay::waitedBeforeButtoneneble() {
  // Checked again, as the setup may have gone during the delay.
  if (setup::instance) setup::instance->setBeforeMenuButton();
}

void BeforePlay::OnClick_BackInGame() {
  Click();
  // Before the scene is left, so that the armed boosters are back in stock when the map loads.
  CancelAllPurchases();
  if (setup::instance) setup::instance->showLoadingScreen();
  Scenes::Load(scenes::kAdventureMap);
}

void BeforePlay::ShowStarsToDeveloper() {
  if (!level_debuger || !SelectLevel::instance) return;
  // Shows the stars of the level last picked on the map.
  level_debuger->SetValue(Prefs::GetInt(keys::LevelStars(SelectLevel::instance->lastIndex)));
}

void BeforePlay::DropdownValueChanged(Ref<Dropdown> dropdown) {
  const Ref<SelectLevel> map = SelectLevel::instance;
  // The stars are written only with cheats on; without them a changed dropdown has no effect.
  if (!CheatsOn() || !map) return;
  Balances::Set(keys::LevelStars(map->lastIndex), dropdown->value());
  // The map and the mode line both depend on the stars: changing 0 to 1 turns normal mode into
  // hard mode.
  map->Show();
  updateLevelInfo();
}

}  // namespace voidlark
