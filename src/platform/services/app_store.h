// What an app store offers a running game: a rating prompt and updates.
#pragma once

#include <string>

#include "platform/services/answer_later.h"

namespace voidlark {

enum class ReviewError { None, RequestFailed, LaunchFailed };

/// The store's permission for one rating prompt.
struct ReviewInfo {
  std::string ticket;
};

class ReviewService {
 public:
  struct Answer {
    ReviewError error = ReviewError::None;
    ReviewInfo info;
  };

  virtual ~ReviewService() = default;
  virtual Pending<Answer> RequestReviewFlow() = 0;
  virtual Pending<ReviewError> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

enum class InstallStatus { Unknown, Pending, Downloading, Downloaded, Installing, Installed, Failed, Canceled };

struct UpdateInfo {
  InstallStatus status = InstallStatus::Unknown;
  /// The store has a newer version.
  bool available = false;
};

class UpdateService {
 public:
  virtual ~UpdateService() = default;
  /// Empty if the store cannot be asked.
  virtual Pending<std::optional<UpdateInfo>> GetUpdateInfo() = 0;
  /// An update that succeeds restarts the game, so any answer means that it did not.
  virtual Pending<InstallStatus> StartImmediateUpdate(const UpdateInfo& info) = 0;
};

/// There is no store to rate in. Like a store that has asked often enough, it shows nothing and reports success.
class LocalReviewService final : public ReviewService {
 public:
  Pending<Answer> RequestReviewFlow() override { return AnswerLater(Answer()); }
  Pending<ReviewError> LaunchReviewFlow(const ReviewInfo&) override { return AnswerLater(ReviewError::None); }
};

/// What is installed is always the newest version.
class LocalUpdateService final : public UpdateService {
 public:
  Pending<std::optional<UpdateInfo>> GetUpdateInfo() override {
    return AnswerLater(std::optional(UpdateInfo{.status = InstallStatus::Installed}));
  }
  Pending<InstallStatus> StartImmediateUpdate(const UpdateInfo&) override { return AnswerLater(InstallStatus::Failed); }
};

}  // namespace voidlark
