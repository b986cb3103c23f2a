/*
 * Eases a ring and its percentage toward a shared progress value, which is reset at each enabling,
 * so a loader must publish after that.
 */
#include "foundation/loading_screen.h"

#include "foundation/audio/fx_sound.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace voidlark {

void CircleSlider::Describe(Type<CircleSlider>& type) { type.Field("progress", &CircleSlider::progress).Required(); }

void CircleSlider::OnEnable() {
  timeCnt = time = 0;
  progress->text.clear();
  Invoke(&CircleSlider::stopSoundFX, 0.01f);
}

void CircleSlider::Start() { image = GetComponent<Image>(); }

void CircleSlider::Update() {
  // Closes a share of the gap equal to the frame's seconds: from 0 toward 1, a frame of 0.25 s
  // shows 25%.
  timeCnt = Lerp(timeCnt, time, Time::delta());
  image->fill = timeCnt;
  progress->text = fmt::format("{}%", static_cast<int>(timeCnt * 100));
}

void CircleSlider::OnDisable() {
  if (progress) progress->text.clear();
}

void CircleSlider::stopSoundFX() { FXSound::StopOwnSource(); }

}  // namespace voidlark
