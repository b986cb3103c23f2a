#pragma once

#include <optional>
#include <vector>

#include "foundation/i_singleton.h"
#include "online/leaderboards/leaderboard_descriptor.h"
#include "platform/scene/component.h"

namespace voidlark {

class ScrollView;
class Text;

/// The leaderboard window. However long the board, it holds one block of rows, three screens tall: first the one around
/// the player, then the next whenever the list is pulled past an end.
class LeaderboardGUI : public Component {
 public:
  static void Describe(Type<LeaderboardGUI>& type);

  static inline Ref<LeaderboardGUI> Instance;

  /// At most one of these is shown.
  Ref<SceneObject> waitObject, networkErrorObject, otherErrorObject, emptyObject;
  Ref<Text> titleText;
  /// Its rows must lie edge to edge, from the top of its content.
  Ref<ScrollView> scrollField;

  /// The board shown; none while closed.
  std::optional<LeaderboardDescriptor> info;

  void Initialize() { Instance = this; }
  void Open(const LeaderboardDescriptor& board);
  void Close();
  void OnScrollChange(float position);

 private:
  /// Where a rank is to be once its block has come: `place` runs from 0 at the top of the view to 1 at the bottom.
  struct Focus {
    int rank;
    float place;
  };

  void Update() override;

  void DestroyRows();
  void ShowNotice(Ref<SceneObject> notice);
  Routine FirstLoad();
  /// Without a focus, it centres on the player.
  Routine LoadBlock(int from, std::optional<Focus> focus);
  void PageUp();
  void PageDown();

  float ViewHeight() const;
  float RowHeight() const;
  /// The ranks of the rows that hold an entry, from the top.
  std::vector<int> ShownRanks() const;
  int RankAt(float place) const;
  void ScrollTo(Focus focus);

  std::vector<Ref<LeaderboardRecord>> records;
  /// 0 for a player without an entry.
  int playerRank = -1;
  int totalEntries = -1;
  int displayFrom = 0, displayTo = 0;
  /// Rows that fit the view whole.
  int minRowsPerPage = 0;
  /// The one request under way. Stopping it drops its reply.
  RoutineHandle loading_;
};

/// Keeps the window across scenes.
class LeaderboardCanvas : public Component, public ISingleton {
 public:
  static void Describe(Type<LeaderboardCanvas>& type);

  static inline Ref<LeaderboardCanvas> Instance;

  Ref<LeaderboardGUI> leaderboardGUI;

  SceneObject& gameObject() const override { return object(); }
  void InitializeInstance() override;
};

/// Opens the window on one board.
class LeaderboardButton : public Component {
 public:
  static void Describe(Type<LeaderboardButton>& type);

  LeaderboardDescriptor info;
  /// For a tab of the window: shown while its board is.
  Ref<SceneObject> selectedMark;

  void OnClick();

 private:
  void Update() override;
};

}  // namespace voidlark
