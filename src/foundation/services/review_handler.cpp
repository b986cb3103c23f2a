/*
 * Shows the platform's review prompt in two steps that share `info`. RequestInfo has to finish
 * first and fill it; ShowReviewPrompt then launches the prompt with it and clears it, so another
 * prompt needs another request.
 */
#include "foundation/services/review_handler.h"

#include "foundation/persistence.h"
#include "platform/services/services.h"
#include "platform/storage/prefs.h"

namespace voidlark {

void ReviewHandler::CreateInstance() { EnsureInstance(Instance, "ReviewHandler"); }

int ReviewHandler::ReviewPromptsShown() { return Prefs::GetInt(ReviewPromptsKey); }

void ReviewHandler::RequestInfo() {
  // Stops an earlier request and drops its result, so that only the new answer can fill `info`.
  requestInfoRoutine.Stop();
  info.reset();
  requestInfoRoutine = StartRoutine(Request());
}

Routine ReviewHandler::Request() {
  Log::Info("Requesting review info...");
  const ReviewService::Answer answer = co_await Services::Get().review->RequestReviewFlow();
  if (answer.error != ReviewError::None) {
    Log::Error("Request review info error: {}", EnumName(answer.error));
    co_return;
  }
  info = answer.info;
  Log::Info("Request review info successful!");
}

void ReviewHandler::ShowReviewPrompt() {
  // Tested first because `info` is empty during a request as well, and this message is the more
  // exact one.
  if (requestInfoRoutine.running()) return Log::Error("Can't show review prompt: request info is in progress");
  if (!info) return Log::Error("Can't show review prompt: info is null");
  showReviewPromptRoutine.Stop();
  showReviewPromptRoutine = StartRoutine(Show());
}

Routine ReviewHandler::Show() {
  Log::Info("Showing review prompt...");
  const ReviewError error = co_await Services::Get().review->LaunchReviewFlow(*info);
  // Used up even if the launch failed.
  info.reset();
  if (error != ReviewError::None) {
    Log::Error("Show review prompt error: {}", EnumName(error));
    co_return;
  }
  // Counts only launches that ended without an error.
  Prefs::SetInt(ReviewPromptsKey, ReviewPromptsShown() + 1);
  Log::Info("Show review prompt successful!");
}

}  // namespace voidlark
