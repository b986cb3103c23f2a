#pragma once

#include "foundation/audio/music.h"
#include "platform/scene/time.h"

namespace voidlark {

/// Call in every frame: once a second it starts the maps' tune if nothing plays, as after a level's closing jingle.
inline void WatchMapMusic() {
  if (Time::frame() % 60 == 0 && !Music::IsPlaying()) Music::PlayLoop(Music::kMapTrack);
}

}  // namespace voidlark
