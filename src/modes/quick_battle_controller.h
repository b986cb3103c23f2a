// The quick battles of the daily challenge: one for each day of the week, to be started once for free and once for a
// video or diamonds.
#pragma once

#include <string>
#include <vector>

#include "platform/content/bindings.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace voidlark {

class Button;
class Carousel;
class Image;
class Text;

enum class day { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

/// A kind's name is also that of the `RewardEntry` that pays it.
enum class _prizeType { coin, diamond, randomGem, blueLootBox, silverLootBox, goldLootBox, shieldCard, droneCard };

struct _prize {
  static void Describe(Type<_prize>& type);

  _prizeType prizeType = _prizeType::coin;
  int amount = 0;
};

/// One quick battle, and the parts of its card.
struct qbEvent {
  static void Describe(Type<qbEvent>& type);

  std::string header, description = "leírás";
  Picture image;
  std::vector<day> activeDays;
  std::vector<_prize> prizes;
  int DiamondPrice = 1;

  Ref<Text> diamondPriceText, headerPrint, descriptionPrint;
  Ref<Image> icon, Bg, iconBg;
  Ref<SceneObject> inActiveButton;
  Ref<Button> activeButton, ADButton, DiamondButton;

  bool isActive = false;
};

class quickBattleController : public Component {
 public:
  static void Describe(Type<quickBattleController>& type);

  /// Today on the server clock, Monday 1 to Sunday 7; 0 until the first refresh.
  static inline int actualDay = 0;
  /// The title of the battle being played.
  static inline std::string actualHeader;

  /// Every battle counts as today's.
  bool isDebug = false;
  std::vector<qbEvent> quickBattleChalenge;
  /// Their cards.
  std::vector<Ref<SceneObject>> dayEvents;
  Ref<SceneObject> contentRoot;
  Ref<Carousel> scrollWin;
  Picture inActiveBg, activeBg, inActiveIconBg, activeIconBg;
  /// By `_prizeType`, and the ten gems from index 14.
  std::vector<Picture> itemTextures;
  /// What `UseDiamond` goes on to once it has been paid.
  AuthoredEvent<> diamondsPaid;

  /// The number, from 1, of the battle whose start was pressed last.
  int button = 0;

  void setButtonCnt(int number) { button = number; }
  /// Stores how that battle can be started next: "AD" for a price, "InActive" not at all.
  void setQuickBattleState(const std::string& value);
  /// Gives every battle its free start back.
  void ClearStates();
  /// Promises the prizes of the battle with that number to the victory screen.
  void setActualQuickBattleReward(int number);
  void UseDiamond(int price);
  /// Draws the cards, today's last, and turns to it.
  void Build();

 private:
  void OnEnable() override;
  void Update() override;

  void ShowCard(qbEvent& event, const std::string& state) const;

  int built_for_day_ = 0;
};

}  // namespace voidlark
