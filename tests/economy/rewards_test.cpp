/*
 * Plays the ways a player is paid outside a fight: prize wheels, offers, the coin popup and the
 * timed free coins. The tests build small scenes, let game time run, and compare the stored stocks
 * with what the screen promised. Waiting times are tested by moving the device's and the server's
 * clocks by hand. The device clock is shared by the whole process, so a test that sets it hands it
 * back to the machine at its end.
 */
#include "economy/offers/deal_descriptor.h"
#include "economy/popups/coin_gift.h"
#include "economy/popups/daily_reward_controller1.h"
#include "economy/popups/reward_ui_controller.h"
#include "economy/wheels/random_gem.h"
#include "foundation/balances.h"
#include "online/clock/server_clock.h"
#include "platform/animation/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/prize_wheel.h"
#include "platform/ui/text.h"
#include "support/engine_test.h"

namespace voidlark {
namespace {

class RewardsTest : public EngineTest {
 protected:
  /// The stock that a picture stands for; empty for the slot that pays nothing.
  static std::string StockShownBy(const std::string& icon) {
    // The boosters and ships come from the game's own tables, so new rows there need no change
    // here. A picture that none of the three sources knows makes the final at() throw, which fails
    // the test.
    std::map<std::string, std::string> stocks{{"icons/coin", "Coins"},
                                              {"icons/coins", "Coins"},
                                              {"icons/diamond", "diamond"},
                                              {"icons/diamonds", "diamond"},
                                              {"icons/gem1", "gem1"},
                                              {"icons/gem2", "gem2"},
                                              {"icons/drone_card", "droneCard"},
                                              {"icons/shield_card", "shieldCard"},
                                              {"icons/lootbox_blue", "blueLootBox"},
                                              {"icons/lootbox_silver", "silverLootBox"},
                                              {"icons/star_empty", ""}};
    for (const Value& row : Content::Get().Data("tables/boosters").AsList()) {
      stocks[row["icon"].AsText()] = row["stock"].AsText();
    }
    // A ship's stock is numbered by its place in the table, so the counter must advance once for
    // each row, in order.
    int ship = 0;
    for (const Value& row : Content::Get().Data("tables/ships").AsList()) {
      stocks["ships/" + row["id"].AsText()] = keys::StartShipStock(ship++);
    }
    return stocks.at(icon);
  }

  static int AmountShownBy(std::string label) {
    // Keeps the digits alone, so a label such as "x 1.000" gives 1000; a label without a digit
    // stands for a single piece.
    std::erase_if(label, [](char letter) { return !std::isdigit(letter); });
    return label.empty() ? 1 : std::stoi(label);
  }

  /// The slot that lies straight up from the wheel's middle, under the pointer.
  static int SlotOnTop(const PrizeWheel& wheel) {
    // The slots turn with the wheel, so the one whose up direction has the greatest y is the one
    // that points straight up.
    const auto top =
        std::ranges::max_element(wheel.slots, {}, [](const Ref<PrizeSlot>& slot) { return slot->object().up().y; });
    return static_cast<int>(top - wheel.slots.begin());
  }
};

TEST_F(RewardsTest, EachWheelPaysWhatTheSlotUnderItsPointerShows) {
  for (const std::string table : {"lucky", "after_level"}) {
    LoadScene(fmt::format(R"(
- name: LuckyWheel
  from: ui/canvas
  SpinWheelController: {{spinWheel: ./Wheel}}
  children:
    - {{name: Wheel, from: economy/wheel, with: {{rows: $tables.wheels.{}}}, PrizeWheel: {{seconds: 0.1}}}}
    - {{name: Prize, from: economy/prize_window, active: false}}
    - name: GemPrize
      active: false
      randomGem: {{gems: ./*}}
      children: [{{repeat: {{count: 11, as: i}}, name: Gem$i}}]
)",
                          table),
              table);
    const Ref<PrizeWheel> wheel = The<PrizeWheel>("Wheel");
    const auto& rows = Content::Get().Data("tables/wheels")[table].AsList();
    for (const Ref<PrizeSlot>& wanted : wheel->slots) {
      // One weight of 1 among zeros leaves the draw a single choice, so the outer loop makes the
      // wheel stop at each slot in turn.
      for (const Ref<PrizeSlot>& slot : wheel->slots) slot->weight = slot == wanted ? 1 : 0;
      Prefs::DeleteAll();
      wheel->Spin();
      Play(1.5f);

      // Slots and table rows share one order, so the slot's index also finds its row.
      const Value& shown = rows[SlotOnTop(*wheel)];
      SCOPED_TRACE(shown["result"].AsText());
      std::string stock;
      // The row doesn't say which gem was drawn. The one GemN object that the prize window
      // switched on does, because Find passes over inactive objects.
      if (shown["result"].AsText() == "RandomGem") {
        for (int gem = 1; gem <= 9; ++gem) {
          if (Find(fmt::format("Gem{}", gem))) stock = keys::Gem(gem);
        }
        ASSERT_NE(stock, "");
      } else {
        stock = StockShownBy(shown["icon"].AsText());
      }
      // Comparing the whole key list also catches a prize paid twice into different stocks, and an
      // empty slot that pays something.
      EXPECT_EQ(Prefs::Keys(), stock.empty() ? std::vector<std::string>() : std::vector{stock});
      if (!stock.empty()) {
        EXPECT_EQ(Prefs::GetInt(stock), AmountShownBy(shown["text"].AsText()));
      }
    }
  }
}

TEST_F(RewardsTest, AShipAndAShieldOfOneOfferComeFitted) {
  DealDescriptor deal;
  deal.loot = {{specOfferEvent::ship03}, {specOfferEvent::shield06}};
  // The value 5 belongs to shield06, counted from zero, and the Lark wears it before the purchase.
  // Buying moves it to the new Kestrel and takes it off the Lark, while the Swift's different
  // shield stays where it is. A worn shield alone doesn't count as owned, so the offer is still
  // for sale.
  Prefs::SetInt("Lark shield", 5);
  Prefs::SetInt("Swift shield", 1);
  EXPECT_FALSE(deal.soldOut());
  deal.checkItem();
  EXPECT_TRUE(Prefs::HasKey("Kestrel isBuy"));
  EXPECT_TRUE(Prefs::HasKey("Flak isBuy"));
  EXPECT_EQ(Prefs::GetInt("Kestrel shield"), 5);
  EXPECT_FALSE(Prefs::HasKey("Lark shield"));
  EXPECT_EQ(Prefs::GetInt("Swift shield"), 1);
}

TEST_F(RewardsTest, AnOfferOfAnythingOwnedIsNotForSale) {
  using enum specOfferEvent;
  // One owned piece is enough to withdraw the offer, whichever place it has in the loot. The first
  // two rows own one half each of the same pair; ship01 counts as owned with nothing stored.
  const std::pair<std::vector<specOfferLoot>, const char*> cases[] = {{{{ship03}, {shield02}}, "Kestrel isBuy"},
                                                                      {{{ship03}, {shield02}}, "Frost isBuy"},
                                                                      {{{ship01}}, nullptr},
                                                                      {{{coins, 100}, {shield02}}, "Frost isBuy"}};
  for (const auto& [loot, owned] : cases) {
    Prefs::DeleteAll();
    if (owned) Prefs::SetInt(owned, 1);
    DealDescriptor deal;
    deal.loot = loot;
    EXPECT_TRUE(deal.soldOut()) << (owned ? owned : "the first ship");
  }
}

TEST_F(RewardsTest, TheCoinPopupPaysOnceAndClosesByItself) {
  LoadScene("[{name: Popup, from: economy/coin_reward}]");
  const auto popup = The<Fennoway::RewardUIController>("Popup");
  const auto rays = The<Animator>("Popup/Sunburst");
  popup->Reward(150);
  Play(3);
  // Three seconds in, the popup is still counting. A second Reward must not add another 150, and
  // Close must not cut the payment short.
  popup->Reward(150);
  popup->Close();
  EXPECT_EQ(Balances::Coins(), 0);
  EXPECT_EQ(rays->state(), "Waiting");
  Play(2);  // 2 s of shaking, 150 frames of counting and a short pause
  EXPECT_EQ(rays->state(), "Flare");
  Play(2.5f);
  EXPECT_EQ(Balances::Coins(), 150);
  EXPECT_EQ(popup->rewardText->text, "150");
  EXPECT_FALSE(popup->object().active_self());
}

TEST_F(RewardsTest, FreeCoinsComeBackADayLater) {
  DeviceClock::Set(DateTime(2028, 2, 28, 12, 0, 0, DateTime::Kind::Utc));
  LoadScene("[{name: Coins, DailyRewardController1: {}}]");
  const auto& coins = *Pelloquin::DailyRewardController1::Instance;
  EXPECT_TRUE(coins.CanRewardNow());
  coins.ResetNextRewardTime();
  // 23:59 after the reset is too early; the minute added next makes exactly 24 hours, and the
  // limit itself already counts as due.
  DeviceClock::Advance(TimeSpan(23, 59, 0));
  EXPECT_FALSE(coins.CanRewardNow());
  DeviceClock::Advance(TimeSpan(0, 1, 0));
  EXPECT_TRUE(coins.CanRewardNow());
  DeviceClock::UseMachineClock();
}

TEST_F(RewardsTest, TheHomeGiftPaysOnceAndGivesNothingForAClockWoundOn) {
  const DateTime start(2028, 2, 28, 12, 0, 0, DateTime::Kind::Utc);
  DeviceClock::Set(start);
  ServerClock::OnGetServerTime(start);
  LoadScene(R"(
- {name: FreeCoins, DailyRewardController1: {rewardIntervalHours: 4, minRewardCoinValue: 50, maxRewardCoinValue: 50}}
- name: Home
  from: ui/canvas
  children:
    - {name: Gift, from: economy/coin_gift_button}
    - {name: CoinGift, from: economy/coin_reward, active: false}
)");
  const auto gift = The<CoinGift>("Gift");
  // Returns the balance after one attempt. Six seconds are enough for the popup to shake, count to
  // 50, pay and close, so the next attempt starts from a closed popup.
  const auto open_and_wait = [&] {
    Play(1);
    gift->Open();
    Play(6);
    return Balances::Coins();
  };
  EXPECT_EQ(open_and_wait(), 50);
  EXPECT_EQ(open_and_wait(), 50);
  // Only the device's clock jumps the four hours, and the balance stays at 50. The server's clock,
  // moved on by 4:01, then makes the gift due, and it pays the second 50.
  DeviceClock::Advance(TimeSpan(4, 0, 0));
  EXPECT_EQ(open_and_wait(), 50);
  ServerClock::OnGetServerTime(start + TimeSpan(4, 1, 0));
  EXPECT_EQ(open_and_wait(), 100);
  DeviceClock::UseMachineClock();
}

}  // namespace
}  // namespace voidlark
