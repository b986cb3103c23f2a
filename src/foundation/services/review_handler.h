#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "platform/services/app_store.h"

namespace voidlark {

/// Asks the store for a rating prompt during a level, and shows it after the victory.
class ReviewHandler : public Component {
 public:
  static constexpr std::string_view ReviewPromptsKey = "UserReviewPromptCount";

  static inline Ref<ReviewHandler> Instance;

  /// Does nothing if there is one.
  static void CreateInstance();
  static int ReviewPromptsShown();

  bool InfoExists() const { return info.has_value(); }
  void RequestInfo();
  /// Uses up what `RequestInfo` got.
  void ShowReviewPrompt();

 private:
  Routine Request();
  Routine Show();

  std::optional<ReviewInfo> info;
  RoutineHandle requestInfoRoutine, showReviewPromptRoutine;
};

}  // namespace voidlark
