/*
 * Polls for a waiting notice and shows each for `seconds`, taking the next only when that time is
 * up.
 */
#include "app/profile_notices.h"

#include "platform/storage/prefs.h"
#include "platform/ui/text.h"

namespace voidlark {

void ProfileNotices::Describe(Type<ProfileNotices>& type) {
  type.Field("panel", &ProfileNotices::panel).Required();
  type.Field("message", &ProfileNotices::message).Required();
  type.Field("seconds", &ProfileNotices::seconds);
}

void ProfileNotices::Update() {
  // Unscaled time, so that a paused or slowed game does not hold the notice up.
  if (Time::precise_unscaled_now() < shown_until_) return;
  const std::optional<std::string> notice = Prefs::TakeNotice();
  panel->SetActive(notice.has_value());
  if (!notice) return;
  message->text = *notice;
  shown_until_ = Time::precise_unscaled_now() + seconds;
}

}  // namespace voidlark
