#pragma once

#include <future>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/text_map.h"

namespace voidlark {

/// The machine's loudspeakers, as a fixed number of channels. The game never asks it anything.
class AudioDevice {
 public:
  struct Playback {
    float gain, pitch;
    bool loop, paused;
  };

  /// Null if the machine has none.
  static std::unique_ptr<AudioDevice> Open();
  /// Takes over the current OpenAL context.
  AudioDevice();
  ~AudioDevice();

  /// The channel that now plays the clip from that many seconds in; -1 while all are busy or it is being decoded.
  int Start(AudioClip clip, float position, const Playback& playback);
  void Adjust(int channel, const Playback& playback);
  void Stop(int channel);
  /// Gives the channel back without cutting off the sound's last moment.
  void LetFinish(int channel) { channels_[channel].taken = false; }

 private:
  struct Samples {
    std::vector<short> data;
    int channels = 0;
    int rate = 0;
  };
  struct Buffer {
    std::future<Samples> decoding;
    unsigned id = 0;
    bool music = false;
  };
  struct Channel {
    unsigned source = 0;
    bool taken = false;
  };

  static Samples Decode(const std::filesystem::path& path);
  /// 0 until it is ready.
  unsigned BufferOf(AudioClip clip);
  void DropSilentMusic();

  std::vector<Channel> channels_;
  TextMap<Buffer> buffers_;
};

}  // namespace voidlark
