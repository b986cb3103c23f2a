/*
 * Supplies the building blocks from which a result screen is put together: titles, award icons,
 * payouts and the star reveal. PayCoins, ShowDiamonds and ShowGemsAndCards lead to ShowAward,
 * which copies a template into award_area and lets FitAwards lay out the whole box again. Payment
 * goes to Grants or Balances in the same step as the icon, and for pickups the handling argument
 * decides whether it happens. Awake has to run first, since it fetches the gameManager that the
 * wave count reads.
 */
#include "modes/results/result_screen.h"

#include "economy/grants.h"
#include "foundation/audio/fx_sound.h"
#include "foundation/audio/music.h"
#include "foundation/balances.h"
#include "menus/setup.h"
#include "modes/quick_battle_controller.h"
#include "modes/results/epic_star_vfx_custom_script.h"
#include "modes/results/level_exit.h"
#include "online/pvp/level_manager_multiplayer.h"
#include "platform/core/enum_names.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "play/game_manager_behavior.h"
#include "play/pickups/in_game_ui_inventory.h"

namespace voidlark {
namespace {

// A fifth icon still fits on the single row; the sixth starts a second one.
constexpr int kAwardsInOneRow = 5;
constexpr float kAwardGap = 14;

// Duels against the computer and against players share a label. The result is empty for a mode
// without one, which ShowPvpFormat logs.
std::string_view PvpFormatLabel(PvpGameMode mode) {
  using enum PvpGameMode;
  if (mode == Ai1v1 || mode == Player1v1) return "1 vs 1";
  if (mode == Ai1v3 || mode == Player1v3) return "1 vs 3";
  if (mode == Ai2v2 || mode == Player2v2) return "2 vs 2";
  return {};
}

}  // namespace

// The references that the methods below use unchecked are marked Required. The optional objects go
// through SetActiveIfPresent, and a new optional field needs a similar guard.
void ResultScreen::Describe(Type<ResultScreen>& type) {
  using S = ResultScreen;
  type.Field("backGarage", &S::backGarage);
  type.Field("defaultHeader", &S::defaultHeader);
  type.Field("dailyChalengeHeader", &S::dailyChalengeHeader);
  type.Field("dailyChalengeHeader_print", &S::dailyChalengeHeader_print).Required();
  type.Field("text_StageNumber", &S::text_StageNumber).Required();
  type.Field("text_StageDifficult", &S::text_StageDifficult).Required();
  type.Field("VS_print", &S::VS_print).Required();
  type.Field("waveCaption", &S::waveCaption);
  type.Field("btn_Replay", &S::btn_Replay).Required();
  type.Field("btn_Back", &S::btn_Back).Required();
  type.Field("panels", &S::panels);
  type.Field("downDoc", &S::downDoc);
  type.Field("loadingScreen", &S::loadingScreen);
  type.Field("FixCoinAward", &S::FixCoinAward);
  type.Field("NewAwardSystem", &S::NewAwardSystem);
  type.Field("inGameUiInventory", &S::inGameUiInventory);
  type.Field("award_area", &S::award_area).Required();
  type.Field("coin_Award", &S::coin_Award).Required();
  type.Field("diamond_Award", &S::diamond_Award).Required();
  type.Field("droneCard_Award", &S::droneCard_Award).Required();
  type.Field("shieldCard_Award", &S::shieldCard_Award).Required();
  type.Field("gem_award", &S::gem_award).Required();
  type.Field("gemAwardIconList", &S::gemAwardIconList);
  type.Field("EpicVfxStar", &S::EpicVfxStar).Required();
  type.Field("starSlot", &S::starSlot).Required();
  type.Field("emblem", &S::emblem);
  type.Method("setPanels", &S::setPanels);
  type.Method("loadActualScene", &S::loadActualScene);
}

// A derived screen that overrides this must call it too, or gameManager stays empty and
// ShowWaveCount shows 0.
void ResultScreen::Awake() {
  gameManager = GameManagerBehavior::Instance;
  HidePreLevelButtons();
}

void ResultScreen::OnDisable() {
  HideMenuHeader();
  FXSound::StopOwnSource();
  SetActiveIfPresent(downDoc, false);
}

void ResultScreen::OnDestroy() { Music::stopMusic(); }

void ResultScreen::setPanels(bool value) {
  for (const Ref<SceneObject>& panel : panels) SetActiveIfPresent(panel, value);
}

void ResultScreen::loadActualScene() { SceneLoader::LoadScene(Scenes::active_name()); }

void ResultScreen::ShowMenuHeader(bool visible) {
  if (!setup::instance) return;
  setup::instance->hideHeader();
  if (visible) setup::instance->showHeader();
  // The back button is switched off last, so that showing the header cannot leave it on.
  SetActiveIfPresent(setup::instance->headerBackButton, false);
}

void ResultScreen::ShowQuickBattleTitle() {
  SetActiveIfPresent(defaultHeader, false);
  SetActiveIfPresent(dailyChalengeHeader, true);
  dailyChalengeHeader_print->text = quickBattleController::actualHeader;
  HideModeLabel();
}

void ResultScreen::ShowPvpFormat() {
  const PvpGameMode mode = LevelManagerMultiplayer::GameMode;
  const std::string_view format = PvpFormatLabel(mode);
  if (format.empty()) Log::Error("Pvp game mode not handled: {}", EnumName(mode));
  // For an unknown mode the text already in VS_print stays.
  ShowOpponent(format.empty() ? VS_print->text : std::string(format));
  HideModeLabel();
}

void ResultScreen::ShowOpponent(const std::string& name) {
  VS_print->text = name;
  VS_print->object().SetActive(true);
  text_StageNumber->object().SetActive(false);
}

void ResultScreen::ShowWaveCount() {
  text_StageDifficult->text = std::to_string(gameManager ? gameManager->wave : 0);
  // The caption follows the label's own active flag, so HideModeLabel must come before this call
  // if both are to be hidden.
  SetActiveIfPresent(waveCaption, text_StageDifficult->object().active_self());
}

void ResultScreen::HideModeLabel() { text_StageDifficult->object().SetActive(false); }

void ResultScreen::ShowAward(Ref<SceneObject> icon_template, const std::string& amount, Picture picture, float scale) {
  const Ref<SceneObject> award = Instantiate(icon_template, {.parent = award_area});
  award->SetLocalScale(scale);
  award->GetComponentInChildren<Text>()->text = amount;
  if (picture) award->FindChild("Tile/Icon")->GetComponent<Image>()->image = picture;
  // The new icon changes the number of awards and perhaps the largest scale, so the box is fitted
  // again after each one.
  FitAwards();
}

/// Shrinks the icons, on two rows if need be, until they fit their box.
void ResultScreen::FitAwards() {
  const int count = award_area->child_count();
  const int rows = count > kAwardsInOneRow ? 2 : 1;
  // The division rounds up: 7 awards on 2 rows give (7 + 2 - 1) / 2 = 4 columns, while 5 awards
  // keep one row of 5.
  const int columns = (count + rows - 1) / rows;
  // Starting at 1 means that icons scaled below full size still get a full cell.
  float largest = 1;
  for (const Ref<SceneObject>& award : award_area->children()) largest = std::max(largest, award->local_scale().x);

  // The first icon's size stands for them all. The box must not be empty here, which holds because
  // ShowAward has just added a child.
  const Vec2 icon = award_area->child(0)->GetComponent<UiRect>()->size;
  // With icons 100 wide and a largest scale of 1.2, a cell is 100 * 1.2 + 14 = 134 wide, and the
  // spacing set below is 134 - 100 = 34.
  const Vec2 cell = icon * largest + kAwardGap;
  // The last cell needs no gap after it, so one is taken off: 4 columns of 134 need 536 - 14 =
  // 522. A box 435 wide then gives a ratio of about 0.83.
  const Vec2 room = award_area->GetComponent<UiRect>()->size / (cell * Vec2(columns, rows) - kAwardGap);
  const Ref<Layout> layout = award_area->GetComponent<Layout>();
  layout->columns = columns;
  layout->spacing = cell - icon;
  // The tighter direction decides, and the 1 keeps a roomy box from being enlarged.
  award_area->SetLocalScale(std::min({1.f, room.x, room.y}));
}

void ResultScreen::PayCoins(int coins) {
  Grants::setCoins(coins);
  ShowAward(coin_Award, fmt::format("x {}", coins));
}

void ResultScreen::ShowDiamonds(int count, Pickups handling) {
  // A count of zero or less neither shows an icon nor pays.
  if (count <= 0) return;
  ShowAward(diamond_Award, std::to_string(count));
  if (handling == Pickups::ShowAndPay) Grants::setDiamonds(count);
}

void ResultScreen::ShowGemsAndCards(Pickups handling) {
  const Ref<InGameUiInventory> inventory = Inventory();
  if (!inventory) return;
  const auto show = [&](Ref<SceneObject> icon, std::string_view key, int count, Picture picture = {}) {
    if (count <= 0) return;
    ShowAward(icon, std::to_string(count), picture);
    if (handling == Pickups::ShowAndPay) Balances::Add(key, count);
  };
  // One index picks the balance key, the count and the picture, so the gem lists must keep the
  // same order. Gems with a count of 0 are skipped by show.
  for (int gem = 0; inventory->haveGem && gem < std::ssize(inventory->pickupGemNumber); ++gem) {
    show(gem_award, keys::Gem(gem), inventory->pickupGemNumber[gem], Grants::GetArrayElement(gemAwardIconList, gem));
  }
  show(droneCard_Award, keys::kDroneCards, inventory->pickupDroneCardNumber);
  show(shieldCard_Award, keys::kShieldCards, inventory->pickupShieldCardNumber);
}

Ref<InGameUiInventory> ResultScreen::Inventory() const {
  // An inventory assigned to the screen takes precedence over the level's.
  return inGameUiInventory ? inGameUiInventory : InGameUiInventory::OfLevel();
}

Ref<SceneObject> ResultScreen::RevealStars(int stars, float seconds_apart) {
  // A number out of range returns before anything changes, so the emblem stays and starNumber
  // keeps its value.
  if (stars < 0 || stars > EpicStarVfx_customScript::kMaxStars) return {};
  starNumber = stars;
  SetActiveIfPresent(emblem, false);
  const Ref<SceneObject> copy = Instantiate(EpicVfxStar, {.parent = starSlot});
  const Ref<EpicStarVfx_customScript> reveal = copy->GetComponentInChildren<EpicStarVfx_customScript>();
  reveal->levelStarNumber = stars;
  reveal->yellow.delay = seconds_apart;
  // The start flag is raised last, once the copy has its star number and delay.
  reveal->start = true;
  return copy;
}

}  // namespace voidlark
