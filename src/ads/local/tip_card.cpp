/*
 * Draws the local ads: TipDisplay fills a card or strip with one tip when it awakes, and TipCard
 * runs the full-screen ad around it. Open makes the card and stores the callback, Update counts
 * the frames shown, and the timer, the Escape key and Close all end in Finish, which reports once.
 */
#include "ads/local/tip_card.h"

#include "platform/input/input.h"
#include "platform/scene/background.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace voidlark {

void TipDisplay::Tip::Describe(Type<Tip>& type) {
  type.Field("picture", &Tip::picture).Required();
  type.Field("title", &Tip::title).Required();
  type.Field("text", &Tip::text).Required();
}

void TipDisplay::Describe(Type<TipDisplay>& type) {
  type.Field("tips", &TipDisplay::tips).Required();
  type.Field("picture", &TipDisplay::picture).Required();
  type.Field("title", &TipDisplay::title);
  type.Field("text", &TipDisplay::text).Required();
}

// With 4 tips, frame 10 shows the one at index 2. The list needs at least one tip, because its
// size is the divisor.
void TipDisplay::Awake() {
  // Chosen by the moment, so that an ad leaves the game's own run of chance alone.
  const Tip& tip = tips.at(Time::frame() % std::ssize(tips));
  picture->image = tip.picture;
  if (title) title->text = tip.title;
  text->text = tip.text;
}

void TipCard::Describe(Type<TipCard>& type) {
  // Ahead of everything that reads the input.
  type.Priority(-1000);
  type.Field("seconds", &TipCard::seconds);
  type.Field("countdown", &TipCard::countdown);
  type.Field("dial", &TipCard::dial);
  type.Field("sponsor", &TipCard::sponsor);
  type.Method("Close", &TipCard::Close);
}

void TipCard::Open(AdKind kind, const std::string& unit, std::string_view sponsor, std::function<void(bool)> closed) {
  const Ref<SceneObject> copy = Instantiate(LoadTemplate(kind == AdKind::Rewarded ? "ads/video" : "ads/interstitial"));
  copy->SetName("AdCard");
  KeepAcrossLoads(*copy);
  TipCard& card = *copy->GetComponent<TipCard>();
  card.unit_ = unit;
  if (card.sponsor) card.sponsor->text = fmt::format("Brought to you by {}", sponsor);
  card.closed_ = std::move(closed);
}

void TipCard::Update() {
  // Read before the input is swallowed, so that the card still sees its own key.
  const bool back = Input::KeyPressed(Key::Escape);
  Input::Swallow();
  if (back) return Close();
  // A card without a duration stops here, so it needs neither countdown nor dial.
  if (seconds <= 0) return;

  // By frames, since the time spent in another window is not watching.
  shown_for_ += Time::kFrameSeconds;
  if (shown_for_ >= seconds) return Finish(true);
  // Rounded up: with 5 seconds and 1.2 shown, it reads 4 and the dial stands at 0.76. It never
  // reads 0, since the card finishes first.
  countdown->text = std::to_string(static_cast<int>(std::ceil(seconds - shown_for_)));
  dial->fill = 1 - shown_for_ / seconds;
}

void TipCard::Finish(bool watched) {
  // Update can call again before the delayed part runs; the callback has been moved out by then,
  // so the second call does nothing.
  if (!closed_) return;
  Background::Later(this, [this, watched, closed = std::exchange(closed_, {})] {
    object().SetActive(false);
    Destroy(object());
    closed(watched);
  });
}

}  // namespace voidlark
