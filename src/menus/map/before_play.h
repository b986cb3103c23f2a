#pragma once

#include <array>
#include <string>
#include <vector>

#include "menus/map/boosters.h"
#include "menus/map/ship_skins.h"
#include "platform/scene/component.h"

namespace voidlark {

class BoosterButton;
class Dropdown;
class Image;
class Text;

/// The screen between a map and its level: it shows the difficulty and the reward, takes boosters out of stock, and
/// starts the level. It lives as long as the map, off screen while it is closed.
class BeforePlay : public Component {
 public:
  static void Describe(Type<BeforePlay>& type);

  static inline Ref<BeforePlay> intance;
  /// What is chosen, by `Booster` number. The level clears entries after the screen is gone.
  static inline std::array<bool, 10> buttonStatus{};

  inventory_class playerItem;
  Ref<BoosterButton> btn_Power, btn_Heath, btn_Bullet, btn_Shild, btn_Bomb, btn_Retarder;
  /// The booster tapped last.
  int lastIndex = 0;
  bool boosterInfoPanelOpen = false;

  Ref<Text> text_Level, text_LevelType, coin_ValueText;
  /// The icon of an endless level's reward.
  Ref<Image> award_area;

  std::vector<Ref<shipData>> shipsData;
  std::vector<ShipSkins> shipSkins;
  Ref<Image> startShipIcon;
  Ref<SceneObject> shipShopWin;
  int selectBuyedShip = 0;

  /// The developer's choice of the level's stars, and its switch.
  Ref<Dropdown> level_debuger;
  bool BuggosPalyavalasztofunkcio = false;

  std::string sceneName;

  void openBoosterWin();
  void closeBoosterWin();
  void updateLevelInfo();
  /// Shows the reward, and on the endless map promises it to the victory screen.
  void AwardCalculator();

  void refreshInventory();
  /// Takes that `Booster` along, or puts it back.
  void OnClick_Bough(int number);
  /// For leaving the map without playing: every chosen booster goes back to its stock, and no start ship stays marked.
  void CancelAllPurchases();
  void setBoosterInfoPanel(bool open) { boosterInfoPanelOpen = open; }

  void selectedShip(int ship);
  void decShipCnt();

  void OnClick_StartBeforePlay();
  void OnClick_BackBeforePlay();
  void OnClick_BackInGame();
  void waitedBeforeButtoneneble();

  void DropdownValueChanged(Ref<Dropdown> dropdown);

 private:
  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;
  void OnQuit() override { CancelAllPurchases(); }

  std::array<std::pair<Booster, Ref<BoosterButton>>, 6> BoosterButtons() const;
  void TakeGiftBooster();
  void ShowStarsToDeveloper();
  void PromiseEndlessReward(int level);
  void BackToMap();
  void BackFromShop();

  bool started_ = false;
  bool open_ = false;
  /// The level is loading.
  bool launched_ = false;
};

}  // namespace voidlark
