#pragma once

#include <vector>

#include "platform/content/bindings.h"
#include "platform/scene/component.h"

namespace voidlark {

class Animator;
class Text;
class UiRect;

/// A map scene's link to the menu controller, which arrives there from the main menu. It hands the scene's windows to
/// the controller, plays the map canvas's transitions, and leaves for the garage or the wheel.
class setupHelper : public Component {
 public:
  static void Describe(Type<setupHelper>& type);

  static inline Ref<setupHelper> instance;

  Ref<Animator> mainCanvas;
  /// The bottom dock's.
  Ref<Animator> dowNDocMenu;
  Ref<SceneObject> loadingScreen;

  // Handed to the controller.
  Ref<SceneObject> adventureBG, bossTextureRender;
  std::vector<Ref<SceneObject>> downButtons, hideMenuCanvas;
  Ref<SceneObject> spinnerButton, spinnerUI;
  Ref<Text> spinTimer_print, spinFree_print;

  /// The endless map's two panels, and the marks that the first is fitted between.
  Ref<UiRect> middleUIObject, panelUIObject;
  Ref<SceneObject> pos, pos2;

  /// By PvP format.
  std::vector<Ref<SceneObject>> pvpScreen, pvpMenu;
  AuthoredEvent<> select_1vs1, select_2vs2, select_1vs3;
  /// The format shown last; -1 for none.
  int actualPvpPanel = -1;

  AuthoredEvent<> giantBossEvent, backGiantBossEvent;

  // These leave the map for a fresh main menu.
  void showGarage();
  void showSpinWheel();
  void closeGarage();
  void closeSpinWheel();
  void setSpinWheelGameState();
  void showLoadingScreen();

  // The map canvas and the dock
  void setInfoPanelAnim();
  void resetBeforeAnim();
  void slideLeftMenu();
  void setBoosterShopPanelAnim();
  void backBoosterShopPanelAnim();
  void resetBoosterShop();
  void openLeaderBoard();
  void backLeaderBoard();
  void downMenuAnimation();
  void showGiantBossPanel() { giantBossEvent(); }
  void backGiantBossPanel() { backGiantBossEvent(); }

  // The controller's own menus and buttons
  void setMenuAnimation(bool shown);
  void setSlidePanel(bool shown);
  void setBackButtonsAdventureMenu(bool shown);
  void setHeaderBackButton(bool shown);
  void setBackGiantBossButton(bool shown);
  void soundClick();
  void clickedButtonMusic();
  void clickedButtonBgFX();

  void selectPvpPanel(int panel);
  void setPVPMode(int format);

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;

  void TakeOverFromMainMenu();
  void ConnectToMenu();
  void spinnerSetup();
  void disableMainTexture();
  void scaleAspect();
  void LeaveForMainMenu(std::string_view command);

  bool leaving_ = false;
};

}  // namespace voidlark
