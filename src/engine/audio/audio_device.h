#pragma once
// The sound output behind the audio player: it starts, adjusts and stops sounds, and keeps no
// clock of its own, so that the game can run with a real device, a silent one, or none at all.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace Engine {

// Names a sound that a device plays; 0 names none.
using SoundId = std::uint32_t;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // True when nothing reaches the speakers (the null device).
  virtual bool Silent() const = 0;

  // Starts a clip from its beginning at a gain in [0, 1]; a looped clip repeats without a gap
  // until stopped. Returns 0 when the device could not start it; the caller then goes on as if it
  // played, silently.
  virtual SoundId Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain) = 0;
  virtual void SetGain(SoundId sound, float gain) = 0;
  virtual void Pause(SoundId sound) = 0;
  virtual void Resume(SoundId sound) = 0;
  // Stops a sound, fading it out over `fade` seconds so that it ends without a click. A sound
  // that has ended by itself, or an unknown id, is ignored by every call.
  virtual void Stop(SoundId sound, float fade) = 0;
};

struct AudioDeviceOptions {
  std::string driver;  // the SDL audio driver ("dummy" in tests); empty lets SDL choose
  int frequency = 44100;
  int channels = 2;
  int bufferSamples = 1024;
  int voices = 32;  // sounds that can play at once
};

using AudioLog = std::function<void(std::string_view line)>;

// Opens the sound card through SDL_mixer. When that fails the game plays on silently: one line
// saying why goes to `log` (standard error when none is given) and a null device is returned.
std::unique_ptr<AudioDevice> OpenAudioDevice(const AudioDeviceOptions& options = {},
                                             const AudioLog& log = {});

}  // namespace Engine
