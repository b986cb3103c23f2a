#pragma once

#include <string>
#include <vector>

#include "economy/locks/menu_blinkers.h"
#include "economy/reward_entry.h"
#include "economy/reward_timers.h"
#include "foundation/balances.h"
#include "foundation/cheats.h"
#include "foundation/scene_loader.h"
#include "online/clock/server_clock.h"

namespace voidlark {

class profileControl;
class Text;
class TextInput;
class Toggle;

/// The controller of the main menu, which lives on through the map scenes. Its windows and the ways between
/// them are in navigation/; each other concern has its own `setup_*.cpp`.
/// Code that only needs a balance, the clock or the loader includes that base class instead.
class setup : public MenuBlinkers,
              public Balances,
              public GodMode,
              public SceneLoader,
              public ServerClock,
              public RewardTimers {
 public:
  /// Published when it starts.
  static inline Ref<setup> instance;

  /// The adventure level being played, and the progress that its result screen hands to the map.
  static inline int adventure_lastIndex = 0;
  static inline int adventure_levelCompletted = 0;
  static inline std::string adventure_levelValue;
  /// What the coming endless level and quick battle pay.
  static inline std::vector<RewardEntry> actualEndlessModeReward, actualQuickBattleReward;
  /// A daily reward is due, which outranks any menu command.
  static inline bool newDay = false;
  /// The action of an unlock window that is yet to be carried out, and whether it must first leave the level.
  static inline std::string lockSystemActionMessage;
  static inline bool backMain = false;

  static void Describe(Type<setup>& type);

  Ref<profileControl> profControl;
  /// The name screen, which covers the profile on the first start.
  Ref<SceneObject> profileBackImage;
  Ref<Text> playerStars;

  /// Not 0 once a menu command has opened a screen; the loading screen then leaves the home screen alone.
  int menuMessage = 0;
  bool isStartSurvival = false, isStartEndlessMode = false;
  int selectedEndlessLevel = 10;
  /// The server's time in this frame.
  DateTime gameTime;

  /// Confirms the name screen.
  void firstStartChk();

  // Leaving and returning: setup_scenes.cpp
  void showLoadingScreen() override;
  void hideLoadingScreen();
  void OnClick_StartAdventure() override;
  void OnClick_StartEndlessMode() override;
  void OnClick_StartPVP() override;
  void OnClick_survivalBattle();
  void OnClick_endlessBattle();
  void OnClick_quickBattle(std::string_view scene);
  void OnClick_powerTest();
  void setEndlessModeGarage() { isEndlessModeGarage = true; }
  static void setPvpgarage() { isPvpToGarage = true; }
  void delTextureRenders();
  void delMainTextureRenders();
  /// These three end in a fresh main menu: in a moment, at once, and after a second.
  void backNewMenu();
  void loadNewMenu();
  void backMainMenu();

  // setup_video.cpp
  /// Shows a rewarded video if there is one. It grants nothing, and its callers do not wait for it.
  void showADVideo();
  void OnVideoPlayed(int amount);
  void OnVideoClosed();

  // setup_commands.cpp
  /// Opens the screen that the stored `MenuMessage` names. One that it does not know stays stored.
  void messageChk();

  // The developer's controls: setup_developer.cpp
  Ref<Toggle> m_Toggle, m_Toggle_adventure;
  Ref<TextInput> userNameInput, combatPowerInput;

  static void ToggleValueChanged(Ref<Toggle> toggle);
  static void ToggleValueChangedAdventure(Ref<Toggle> toggle);
  /// Erases the whole profile.
  void clearPlayerPrefs();
  void setUser();
  void loadOldMainMenu();

  // garage/setup_garage.cpp
  /// The item that `naviShip` selects.
  int lockSystemShipCount = 0;

  void setGarageUI();
  /// Each window restores its own selection as it opens; these settle the carousel on it and bring the header back.
  void selectGarageShip() { ReselectGarageItem(); }
  void selectGarageSkin() { ReselectGarageItem(); }
  void selectGarageDrone() { ReselectGarageItem(); }
  void selectGarageShield() { ReselectGarageItem(); }
  void naviShip();
  void backAdventureGarage();
  void OnClick_tryShip();
  void OnClickTryDrone();
  void OnClickTryShield();
  static void deleteGarageTryShipSkin();

  // economy/locks/setup_guidance.cpp
  /// Leads to the feature that `lockSystemActionMessage` names.
  void chkLockSystemActionMessage();

  // setup_daily_reward.cpp
  /// Where the calendar begins, from which the offers count their days, and the day after. Zero until `serverTimeInit`.
  DateTime dailyTimer, nextTime;
  bool serverTimeInit = false;

  /// Loads those dates, storing them first if there are none.
  void DailyRewardOnGetServerTime();
  void saveFirsStart_DailyReward();
  /// Call it before the collection is counted.
  void saveDailyDate();
  void OnOpenDailyRewardPanel();
  void exitDailyReward();

 private:
  /// Values of `menuMessage`.
  enum OpenedScreen { kNoneOpened, kGarageOpened, kGameMenuOpened, kBossMenuOpened, kSurvivalOpened = 100 };

  void Awake() override { menu_ = this; }
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnFocus(bool focused) override { RefreshServerTimeOnFocus(focused); }
  void OnDisable() override { CancelInvoke(); }
  void OnDestroy() override;
  void OnStartServerTime() override { DailyRewardOnGetServerTime(); }
  void OnServerClockReady() override { hideLoadingScreen(); }
  void OnLoadFailed() override;
  void DestroyMenu() override;

  void ShowNameScreen();
  void waitMusicCheck();
  void next_DailyReward();
  /// Every two seconds: opens the calendar if a reward is due, by way of a fresh menu if the player is not at home.
  void WaitToCollectRoutine();

  void OpenMap(std::string_view scene, GameState state);
  void PressModeButton();
  static void StartMode(std::string_view scene, GameState state);
  void Wait_OnClick_survivalBattle();
  void Wait_OnClick_endlessBattle();
  void Wait_OnClick_quickBattle();
  void waitedMainMenuLoading() { ReturnToMenu(); }

  void CloseGarageWindows();
  void OpenGaragePage(Ref<SceneObject> window, GameState state, GameState back_to, void (setup::*select)());
  void OpenShipOrSkinPage();
  void ReselectGarageItem();
  void StartTrial(const char* scene, GameState state);
  void GuideToGarage(const std::string& message);

  void AttachGodModeToggles();
  void changeUserPrefs();
  void Wait_reloadMainMenu();

  RoutineHandle countdown_pass_;
};

}  // namespace voidlark
