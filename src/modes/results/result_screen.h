#pragma once

#include <string_view>
#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace voidlark {

class Button;
class GameManagerBehavior;
class InGameUiInventory;
class Text;

/// What the victory and the defeat screen have in common: titles and labels, award icons, stars and the loading cover.
class ResultScreen : public Component {
 public:
  static void Describe(Type<ResultScreen>& type);

  /// In a trial flight there is nothing to show: the screen leaves as soon as it is created.
  bool backGarage = false;

  /// The usual title, and the quick battle's.
  Ref<SceneObject> defaultHeader, dailyChalengeHeader;
  Ref<Text> dailyChalengeHeader_print;
  /// The level, the mode, and the boss or the duel's format.
  Ref<Text> text_StageNumber, text_StageDifficult, VS_print;
  /// Shown before the mode label when that holds a count of waves.
  Ref<SceneObject> waveCaption;
  Ref<Button> btn_Replay, btn_Back;
  std::vector<Ref<SceneObject>> panels;
  Ref<SceneObject> downDoc, loadingScreen;

  /// Pays an authored number of coins.
  bool FixCoinAward = false;
  /// Counts in what was picked up in the level.
  bool NewAwardSystem = false;
  Ref<InGameUiInventory> inGameUiInventory;
  /// Holds the award icons, which are copies of these templates. Each has a picture at "Tile/Icon" and one label.
  Ref<SceneObject> award_area;
  Ref<SceneObject> coin_Award, diamond_Award, droneCard_Award, shieldCard_Award, gem_award;
  std::vector<Picture> gemAwardIconList;

  /// The template of the star reveal, where it goes, and what stands there in the modes without stars.
  Ref<SceneObject> EpicVfxStar, starSlot, emblem;
  int starNumber = 0;

  void setPanels(bool value);
  void loadActualScene();
  void ShowLoadingScreen() { SetActiveIfPresent(loadingScreen, true); }

 protected:
  enum class Pickups { Show, ShowAndPay };

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Puts the balances above the screen, without their way back.
  static void ShowMenuHeader(bool visible);
  void ShowQuickBattleTitle();
  void ShowPvpFormat();
  /// Shows a boss's name or a duel's format in the place of the level's.
  void ShowOpponent(const std::string& name);
  void ShowWaveCount();
  void HideModeLabel();

  /// Without a picture the icon keeps its template's.
  void ShowAward(Ref<SceneObject> icon_template, const std::string& amount, Picture picture = {}, float scale = 1);
  void PayCoins(int coins);
  void ShowDiamonds(int count, Pickups handling);
  void ShowGemsAndCards(Pickups handling);
  Ref<InGameUiInventory> Inventory() const;

  /// Empty for a number of stars that no level has.
  Ref<SceneObject> RevealStars(int stars, float seconds_apart);

  /// True the first time only, so that a double tap neither pays twice nor takes two ways out.
  bool BeginLeaving() { return !std::exchange(leaving_, true); }

  Ref<GameManagerBehavior> gameManager;

 private:
  void FitAwards();

  bool leaving_ = false;
};

}  // namespace voidlark
