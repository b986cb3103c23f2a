#pragma once

#include <string>
#include <vector>

#include "platform/content/bindings.h"
#include "platform/scene/component.h"

namespace voidlark {

class Camera;
class Carousel;
class Image;
class OfferButton;
class RawImage;
class shipData;
class Skin;
class Text;
class Toggle;
struct Offer;

/// One window of the garage: the ships, the drones, the shields, or the skins of one ship. It shows the item under its
/// carousel as a live model, and sells it and its upgrades by the rules of offers.h.
class garageSetup : public Component {
 public:
  /// The skins of one ship: a model each, and the ship's record.
  struct SkinList {
    static void Describe(Type<SkinList>& type);

    std::vector<Ref<SceneObject>> ships;
    Ref<shipData> ship;
  };

  static void Describe(Type<garageSetup>& type);

  /// The window enabled last, even if it has been closed since.
  static inline Ref<garageSetup> instance;
  /// The bottom dock of the screen that opened it.
  static inline Ref<SceneObject> garageDownDoc;
  /// The ship whose skins are browsed, and the skin on show.
  static inline int skinnedShip = 0, shipSkin = 0;

  /// Present while that window is away on a trial.
  static constexpr std::string_view kDroneTrialKey = "TryDroneSelectPanel", kShieldTrialKey = "TryShieldSelectPanel";

  // What it lists; with no flag set, the ships. The skin window takes its lists from `skinLists`.
  bool isDrone = false, isShield = false, isSkin = false;
  /// Model templates and records, by item. A ship's model has one child for each skin.
  std::vector<Ref<SceneObject>> ships;
  std::vector<Ref<shipData>> shipsData;
  std::vector<std::string> blurbs;
  std::vector<SkinList> skinLists;
  int maxStageCnt = 3;

  // What the windows share
  /// Shown while one of them is open.
  std::vector<Ref<SceneObject>> surroundings;
  Ref<SceneObject> tabBar;
  Ref<Toggle> tab;
  /// The camera films the models under `parentShip` for `mainTextureRender`.
  Ref<SceneObject> parentShip;
  Ref<Camera> modelCamera;
  Ref<RawImage> mainTextureRender;

  // Its own widgets; each kind of window has only some.
  Ref<Carousel> scrollPanel;
  Ref<Text> printShipName, shipCount, blurb, stats, playerGem, powerLevel, fireLevelText, actualStageCnt,
      lockBuyShipPanelLevelPrint, printSkinName, infoMessage1, infoMessage2, infoMessageMiddle;
  Ref<Image> playerGemIcon, powerSliderValue, fireSliderValue;
  Ref<OfferButton> powerButton, fireLevelButton, actualStageButton, buyShipButton, unlockSkinButton;
  Ref<SceneObject> shipPropertiesPanel, buyShipPanel, lockBuyShipPanel, lockIcon, skinAddIcon, shieldAddIcon, stagePFX,
      useButton, skinDisable;
  /// One lights up for each stage that the ship has.
  std::vector<Ref<SceneObject>> shipStageIcons;
  /// On the carousel's pages: the padlock of an item that is not owned, and a skin's picture.
  std::vector<Ref<SceneObject>> pageLocks;
  std::vector<Ref<Image>> skinIcons;
  AuthoredEvent<> purchased;

  // The shields that a ship can be fitted with. A button is named by its index; its child 3 marks a shield in use.
  std::vector<Ref<SceneObject>> shields, shieldButtons, shieldButtonsCover;
  std::vector<Ref<shipData>> shieldsData;
  Ref<SceneObject> shieldSelector;

  /// The item on show; in the skin window, the skin.
  int selectShip = 0;
  /// The ship on show has a stage.
  bool isActiveStage = false;

  /// Its first frame, which may still reset the selection, is behind it.
  bool has_started() const { return has_started_; }
  /// An index out of range selects the nearest item.
  void selectedship(int cnt);
  /// Selects the item, and puts the carousel there at once.
  void ScrollTo(int item);
  /// Redraws the selected item, so that prices follow the balances.
  void RefreshView();

  // garage_purchases.cpp. A handler does nothing unless its offer is available.
  void buyPowerUpdate() { BuyLevel("upgrade_power_ship"); }
  void buyDroneUpdate() { BuyLevel("upgrade_power_drone"); }
  void buyShieldUpdate() { BuyLevel("upgrade_power_shield"); }
  void buyFireLevel();
  void updateShipState();
  void setShipState(int value);
  void buyShip();
  void buySkin();
  /// Marks the selected item as owned.
  void activatedShip();
  // For the blockers: which balance is short, and which level opens the offer.
  void checkPowerUpdate();
  void checkFireLevelUpdate();
  void checkBuyShipDroneShield();
  void checkSkinPrice();
  void checkStageSource();
  void powerLockInfo();
  void fireLockInfo();
  void shipLockInfo();
  /// With the cheat switch: takes the item back to level 1, unbought.
  void debug_reset();

  // garage_fitting.cpp
  /// The skin that the skinned ship wears.
  int getSkin() const;
  void setSkin();
  /// Remembers the skin on show for a trial.
  void saveSkin();
  /// Shows the shield that the selected ship has. It changes no fitting.
  void getShield();
  /// Picks the shield of that button, or takes it off if it is picked already.
  void setShield(Ref<SceneObject> button);
  void saveShield();
  void getBuyedShield();
  void setShieldSelectorWin(bool open) { openShieldSelectorScreen = open; }
  void TryDrone();
  void TryShield();

 private:
  static constexpr int kNoShield = -1;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  bool ListsShips() const { return !isDrone && !isShield && !isSkin; }
  shipData& Item() const { return *shipsData.at(selectShip); }
  /// The template of that skin of the skinned ship, with its ownership read afresh.
  Skin& SkinAt(int skin) const;
  std::string_view SelectionKey() const;
  void LogOpening();
  int LastSelection();
  void cleanGarageDevice();
  void getCoins();

  // garage_view.cpp
  void ShowModel();
  void ShowOwnership();
  void ButtonCheck();
  void refreshShipState();
  void skinSelectorSetup();

  void BuyLevel(std::string_view event);
  void CompletePurchase();

  void ShowShield(int shield);
  void getDuplicatedShied();
  void scanShields();

  /// No window has started yet in this run.
  static inline bool firstStart = true;
  /// The copies of the open window's models, each made when it is first shown.
  static inline std::vector<Ref<SceneObject>> shipsClone;

  bool has_started_ = false;
  bool openShieldSelectorScreen = false;
  int selectShieldCnt = kNoShield;
  Ref<SceneObject> selectedShield;
};

}  // namespace voidlark
