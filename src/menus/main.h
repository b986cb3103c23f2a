#pragma once

#include "foundation/game_state.h"
#include "platform/scene/component.h"

namespace voidlark {

/// The buttons of the home screen that open a popup or start a scene. Every map has one too: it runs the pending menu
/// command there, and opens the options and credits found among its children.
class Main : public Component {
 public:
  static inline Ref<Main> instance;

  static void Describe(Type<Main>& type);

  void OnClick_Setting();
  void OnClick_Credits();
  void OnClick_CloseSetting();
  void OnClick_CloseCredits() { OnClick_CloseSetting(); }
  void reinitMainMenu();

  void OnClick_Start();
  void OnClick_quickBattle();
  void OnClick_multiPlayer();

  // The developers' test scenes.
  void OnClick_StartEndless();
  void OnClick_ExtraNehezites();
  void OnClick_StartShipTest();
  void OnClick_droneShild();

  void OnClick_LeaderBoard();
  void closeLeaderBoard();
  void OnClick_FreeCoins();
  void OnClick_Exit();
  void soundClick();

 private:
  void OnEnable() override;
  void Start() override;

  template <class Panel>
  void OpenPopup(GameState state);
  void Wait_OnClick_quickBattle();
  void wait_OnClick_StartShipTest();
  void OnVideoPlayed(int reward);
  void OnVideoClosed();
};

}  // namespace voidlark
