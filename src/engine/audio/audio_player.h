#pragma once
// The audio player owns the sound device and the clock of every voice: the main loop calls
// Update once a frame with the real (unscaled) frame time, and fades, delays and the ends of clips
// follow from it, the same with a sound card as with the silent device.

#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/audio/voice.h"

namespace Engine {

// Voices belong to a group whose volume and mute apply to all of them, as a player's music and
// sound switches do. A muted voice keeps playing silently, so unmuting is heard at once.
enum class AudioGroup : std::uint8_t { Music, Effects };

class AudioPlayer {
 public:
  // Fade that ends or replaces a sound without a click, in seconds.
  static constexpr float kClickFade = 0.02f;

  explicit AudioPlayer(std::unique_ptr<AudioDevice> device);
  // Stops every sound; voices that remain turn unbound.
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  Voice CreateVoice(AudioGroup group);

  // Advances every voice by `seconds` (negative counts as 0).
  void Update(float seconds);

  void SetGroupMuted(AudioGroup group, bool muted);
  bool GroupMuted(AudioGroup group) const;
  // Clamped to [0, 1].
  void SetGroupVolume(AudioGroup group, float volume);
  float GroupVolume(AudioGroup group) const;

  AudioDevice& Device();

  // The player the game uses. Made on first use with a null device unless one was set; the main
  // program sets one with OpenAudioDevice.
  static AudioPlayer& Global();
  // Replaces the global player; null drops it, so that the next Global() makes a silent one.
  static void SetGlobal(std::unique_ptr<AudioPlayer> player);

 private:
  std::shared_ptr<Voice::Core> core_;
};

}  // namespace Engine
