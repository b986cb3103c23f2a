// The menu controller's life: its start, the first start of all, and its frames.
#include "menus/setup.h"

#include "foundation/audio/music.h"
#include "foundation/menu_message.h"
#include "menus/popups/profile_control.h"
#include "online/user/user_name.h"
#include "platform/ui/text.h"
#include "ship/player.h"

namespace voidlark {

// The order matters here. ShowNameScreen sets firstStart, by which hideLoadingScreen picks its
// canvas, so it has to run before that call.
void setup::OnEnable() {
  if (profControl) profControl->Refresh();
  if (!UserName::IsStored()) ShowNameScreen();
  ValidateLeaderboardIndex();
  // The pair ends with the loading screen up and the header hidden. OnServerClockReady takes the
  // screen down later, and the delayed showHeader below brings the header back unless a spin is
  // waiting.
  hideLoadingScreen();
  showLoadingScreen();
  adventure_levelCompletted = adventure_lastIndex = 0;
  if (!isAdventureToSpin && !isEndlessModeToSpin) Invoke(&setup::showHeader, 0.1f);
  if (playerStars && Prefs::HasKey(keys::kPlayerStars)) playerStars->text = fmt::to_string(Of(keys::kPlayerStars));
  Log::Info("*** Lock System Action Message: {}", lockSystemActionMessage);
}

void setup::ShowNameScreen() {
  firstStart = true;
  if (profControl) {
    profControl->object().SetActive(true);
    profControl->isOpenScreen = true;
  }
  SetActiveIfPresent(profileIcon, false);
  SetActiveIfPresent(profileBackImage, true);
  SetActiveIfPresent(menuCanvas, false);
  Invoke(&setup::waitProfileNameEdit, 0.1f);
  Log::Info("First Start! Show User Screen");
}

void setup::Start() {
  Log::SetEnabled(false);
  GetServerTimeNow();
  instance = this;
  StoreFirstStartDefaults();
  AttachGodModeToggles();

  isStartSurvival = isStartEndlessMode = false;
  refreshCoin();
  SetActiveIfPresent(bossTextureRenders, false);
  // Whatever screen the last scene left in the state, this menu is at home until a command says otherwise.
  setHomeState();
  if (newDay) {
    MenuMessage::Reset();
  } else {
    messageChk();
  }
  Invoke(&setup::waitMusicCheck, 0.2f);
  chkLockSystemActionMessage();
  Log::Info("### START SETUP");
  // This first call comes after one second. From then on the watcher books its own next call, so
  // it must be started just once.
  Invoke(&setup::WaitToCollectRoutine, 1);
}

void setup::waitMusicCheck() {
  // Without a stored crystals entry the menu track starts even over music that is already playing.
  if (!Music::IsPlaying() || !Prefs::HasKey(keys::kCrystals)) Music::PlayLoop(Music::kMenuTrack);
}

// Does nothing unless ShowNameScreen ran. The stored command is cleared before the reload, so the
// fresh menu opens at home.
void setup::firstStartChk() {
  if (!firstStart) return;
  BroadcastMessage("showLoadingScreen");
  if (profControl) profControl->object().SetActive(false);
  MenuMessage::Reset();
  Invoke(&setup::loadNewMenu, 0.55f);
}

void setup::Update() {
  AdvanceServerClock();
  gameTime = CurrentServerTime();
  if (Player::instance && Player::instance->object().active_self()) return;
  // One pass runs at a time: the next starts in the first frame that finds the last one finished
  // and no active ship.
  if (!countdown_pass_.running()) countdown_pass_ = StartRoutine(Update_());
}

void setup::OnDestroy() { Set(keys::kPvpPanel, -1); }

}  // namespace voidlark
