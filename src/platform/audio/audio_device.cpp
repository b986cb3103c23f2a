/*
 * Plays clips through OpenAL on a fixed set of sources. `Start` gets the clip's buffer, takes a
 * free channel and sets it going; the caller then steers it by its number until `Stop` or
 * `LetFinish`. Buffers are decoded on demand and kept by name, though music that no channel holds
 * is dropped when another track starts.
 */
#include "platform/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <sndfile.hh>

#include "platform/core/log.h"

namespace voidlark {
namespace {

constexpr int kChannelCount = 64;

int Property(unsigned source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  ALCdevice* device = alcOpenDevice(nullptr);
  ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
  // The context has to be current before the constructor runs, because that creates the sources in
  // it.
  if (context && alcMakeContextCurrent(context)) return std::make_unique<AudioDevice>();
  if (device) alcCloseDevice(device);
  Log::Warning("no audio device; the game runs silently");
  return nullptr;
}

AudioDevice::AudioDevice() : channels_(kChannelCount) {
  for (Channel& channel : channels_) alGenSources(1, &channel.source);
}

AudioDevice::~AudioDevice() {
  // Sources go first, since OpenAL will not delete a buffer that is still attached to one. The
  // context goes after both, as these calls need it.
  for (const Channel& channel : channels_) alDeleteSources(1, &channel.source);
  for (const auto& entry : buffers_) alDeleteBuffers(1, &entry.second.id);
  ALCcontext* context = alcGetCurrentContext();
  ALCdevice* device = alcGetContextsDevice(context);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

int AudioDevice::Start(AudioClip clip, float position, const Playback& playback) {
  const unsigned buffer = BufferOf(clip);
  const auto free = std::ranges::find_if(channels_, [](const Channel& channel) {
    // A channel given back by `LetFinish` may still be playing its last moment, so not being taken
    // is not enough.
    return !channel.taken && Property(channel.source, AL_SOURCE_STATE) != AL_PLAYING;
  });
  if (!buffer || free == channels_.end()) return -1;

  const auto channel = static_cast<int>(free - channels_.begin());
  // A channel that finished by itself still has its old buffer attached; this detaches it.
  Stop(channel);
  free->taken = true;
  alSourcei(free->source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(free->source, AL_SEC_OFFSET, position);
  Adjust(channel, playback);
  alSourcePlay(free->source);
  // Only now, when the new track's buffer is attached and so counts as held.
  if (clip.is_music()) DropSilentMusic();
  return channel;
}

void AudioDevice::Adjust(int channel, const Playback& playback) {
  const unsigned source = channels_[channel].source;
  alSourcef(source, AL_GAIN, playback.gain);
  alSourcef(source, AL_PITCH, playback.pitch);
  alSourcei(source, AL_LOOPING, playback.loop);
  // The state is checked because `alSourcePlay` on a source that is already playing would start it
  // over. One that has stopped is left alone.
  const int state = Property(source, AL_SOURCE_STATE);
  if (playback.paused && state == AL_PLAYING) alSourcePause(source);
  if (!playback.paused && state == AL_PAUSED) alSourcePlay(source);
}

void AudioDevice::Stop(int channel) {
  alSourceStop(channels_[channel].source);
  alSourcei(channels_[channel].source, AL_BUFFER, 0);
  channels_[channel].taken = false;
}

AudioDevice::Samples AudioDevice::Decode(const std::filesystem::path& path) {
  SndfileHandle file(path.string());
  // A frame has one short for each channel: two seconds of stereo at 44100 are 176400 shorts.
  Samples samples{std::vector<short>(file.frames() * file.channels()), file.channels(), file.samplerate()};
  file.read(samples.data.data(), static_cast<sf_count_t>(samples.data.size()));
  return samples;
}

unsigned AudioDevice::BufferOf(AudioClip clip) {
  auto found = buffers_.find(clip.name());
  if (found == buffers_.end()) {
    // A track takes several frames to decode; a sound, a fraction of one.
    const std::launch policy = clip.is_music() ? std::launch::async : std::launch::deferred;
    found = buffers_.emplace(clip.name(), Buffer{std::async(policy, Decode, clip.file()), 0, clip.is_music()}).first;
  }
  Buffer& buffer = found->second;
  // A deferred decoding reports `deferred`, not `timeout`, so a sound is decoded by `get` right
  // here and is ready on the first call. A track gives 0 until its thread is done. After `get` the
  // future is no longer valid, so the upload happens once.
  if (buffer.decoding.valid() && buffer.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
    const Samples samples = buffer.decoding.get();
    alGenBuffers(1, &buffer.id);
    alBufferData(buffer.id, samples.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data.data(),
                 static_cast<ALsizei>(samples.data.size() * sizeof(short)), samples.rate);
  }
  return buffer.id;
}

// A decoded track is some ten megabytes.
void AudioDevice::DropSilentMusic() {
  std::erase_if(buffers_, [&](const auto& entry) {
    const Buffer& buffer = entry.second;
    const auto holds_it = [&](const Channel& c) {
      return Property(c.source, AL_BUFFER) == static_cast<int>(buffer.id);
    };
    // An id of 0 means that the track is still being decoded; erasing it would wait for that
    // thread.
    if (!buffer.music || !buffer.id || std::ranges::any_of(channels_, holds_it)) return false;
    alDeleteBuffers(1, &buffer.id);
    return true;
  });
}

}  // namespace voidlark
