// What the result and pause screens ask about the fight that ends, and the steps that their ways out share.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/ref.h"

namespace voidlark {

class MoveEnemy;

/// The giant is a boss fight that was started from the adventure map.
bool InGiantBossFight();
/// A ship, drone or shield is being tried out.
bool InTrialFlight();
/// The boss of this fight, if it is one.
Ref<MoveEnemy> FoughtBoss();
/// "Normal", "Hard" or "Crazy".
std::string BossModeName();
/// Reports how a boss fight ended, such as "Hard_win".
void LogBossResult(std::string_view event_prefix, std::string_view outcome);
/// Reports how an endless level ended.
void LogEndlessResult(std::string_view outcome);
/// Counts from 1.
int EndlessLevelNumber();

/// Draws whether the prize wheel follows this level; it never does without a video to pay for the spin.
bool DrawPrizeWheel();

/// The menu controller outlives the menu on maps and in levels, but a scene started on its own has none. These do
/// nothing without it.
void HideMenuHeader();
void HidePreLevelButtons();
void ShowMenuLoadingScreen();
void RefreshMenuCounters();

/// Has the next map open the pre-level screen of the level just played, if that map has reached it.
void ReopenPreLevelScreen();
/// Loads a fresh main menu, which opens the screen that the message names.
void LeaveForMenu(std::string_view message);
/// Returns to the garage that a trial flight began in: the main menu's, or the one over the adventure map.
void LeaveTrialFlight();
/// Loads a fresh main menu, keeping the stored message.
void LeaveForNewMenu();

}  // namespace voidlark
