#pragma once

#include <string>
#include <vector>

#include "economy/locks/locked_item.h"
#include "platform/scene/component.h"

namespace voidlark {

class Button;
class Image;
class Text;

/// Opens the game's features one by one as the adventure goes on, and owns the two windows that say what is still
/// closed and what has just opened. The main menu, the maps and the adventure's levels each have one.
class globalLockSystem : public Component {
 public:
  static void Describe(Type<globalLockSystem>& type);

  static inline Ref<globalLockSystem> instance;
  /// The first lock system's flag, which one that replaces it takes over.
  static inline bool persistentLockEnabled = true;

  /// When false, everything is open.
  bool isEnabledLockSystem = true;
  /// Of several that open at once, the last is announced.
  std::vector<lockedItem> closedButtons;

  // The information window
  Ref<SceneObject> winObject;
  Ref<Text> buttonHeader_print, message_print;
  /// Leads to the shop.
  Ref<Button> resourceButton;

  // The unlock window. With an action it has the `showItems`, without one the `hideItems` and its background button.
  Ref<SceneObject> unLockWinObject;
  Ref<Image> winUnlockIconObject;
  Ref<Text> unlochButtonHeader_print, unlockMessage_print, buttonMessage_print;
  std::vector<Ref<SceneObject>> showItems, hideItems;
  Ref<Button> bg_button;

  /// After an adventure win: whether an unlock window opened, which then leads on by itself.
  bool chkAction();
  /// The unlock window's two ways out: to the new feature, and back to the map.
  void chkLockSystemActionMessage();
  void closeNaviWin();

  void setwin(const std::string& header, const std::string& message);
  void garageLockInfo(const std::string& header, int level);
  /// For coins (0) and diamonds (1) it offers the shop.
  void missingResources(const std::string& header, int kind);

 private:
  void OnEnable() override;
  void Start() override;

  void searchLootboxLockButton();
  void Announce(const lockedItem& entry);
  void setUnlockWin(const std::string& header, const std::string& message);
  void initWinType(bool with_action);
  void waitedCheck();
  void victoryBackMenu();

  /// One of the unlock window's ways out has been taken.
  bool leaving_ = false;
};

}  // namespace voidlark
