#pragma once

#include <limits>

#include "economy/grants.h"
#include "economy/offers/deal_descriptor.h"
#include "platform/core/date_time.h"
#include "platform/scene/component.h"

namespace voidlark {

class Button;
class Image;
class Text;
class UiRect;

/// Where the offer window shows one of the contents.
struct OfferSlot {
  static void Describe(Type<OfferSlot>& type);

  Ref<SceneObject> slot;
  Ref<Image> icon;
  /// A ship or a shield shows its name instead of an amount.
  Ref<Text> amount, shipName;
};

/// The main menu's daily offer, which follows each collected daily reward for some hours. This file's source chooses
/// and watches it; spec_offer_window.cpp shows and sells it. The grants need no instance:
/// `specOfferSetup::setCoins(100)`.
class specOfferSetup : public Component, public Grants {
 public:
  static inline Ref<specOfferSetup> instace;
  /// The running offer has been announced, and has its icon.
  static inline bool isDailyOffer = false;
  /// Real seconds since the game began.
  static inline double lastDailyOfferShow = std::numeric_limits<float>::lowest();

  static void Describe(Type<specOfferSetup>& type);

  /// One group for each day of the calendar; after those, the extra days repeat.
  std::vector<dailyOffer> dailyDays, extraDays;
  /// The least real seconds between two times that the window opens by itself.
  float DailyOfferShowInterval = 600;
  int debug_DayOffset = 0, debug_HourOffset = 0, debug_MinuteOffset = 0;

  /// The home screen's icon and its countdown.
  Ref<SceneObject> dailyOfferObject;
  Ref<Text> dailyIconTimerText;
  /// The offer waits while the calendar is open.
  Ref<SceneObject> dailyReward;
  Ref<SceneObject> specOfferWin, disBuyButton;
  Ref<Text> timerText, descriptionTex, nameTex, priceText, oldPriceText;
  Ref<Button> buySpecButton;
  Ref<Image> panel_screen, bg_screen;
  std::array<OfferSlot, 3> itemIcons;
  /// By `specOfferEvent`, by ship and by shield.
  std::vector<Picture> itemTextures, shipTextures, shieldTextures;

  /// Null while there is none.
  const dailyOffer* LastDailyOffer() const;
  const DealDescriptor* LastDailySubOffer() const;
  /// Makes the group for the rewards collected so far current, and tells whether its offer still runs.
  bool TryShowDailyOffer();

  /// Opens the window now, or as soon as the player is at home.
  void showOfferWin();
  /// The window was closed.
  void setOffersUpdate();
  void setTimersUI(bool shown);
  /// Pays the store, then `buyItems`.
  void buyOffer();
  /// For the developer: starts the calendar's dates again.
  static void loop100Day();

 private:
  enum class showOffer { dailyOffer, update };

  void OnEnable() override;
  void Start() override;
  void Update() override;

  void SetDailyOffer(int index, bool extra);
  void chkOffer();
  /// `chkOffer` under another name, so that one retry is told apart from the steady watch.
  void RetryWatch() { chkOffer(); }
  void Announce();
  void showDailyOfferWin();
  bool HomeIsFree() const;
  DateTime actualGameTime() const;

  void UpdateGUI();
  void SetIcon(int iconIndex, specOfferEvent id, int amount);
  void ShowCountdown();
  void buyItems();

  /// Whether the window is up, or the offer is only being watched.
  showOffer setwin = showOffer::update;
  /// When the current offer ends.
  DateTime actualDailyDate;
  bool offerIsActive = false;
};

}  // namespace voidlark
