#pragma once
// The silent sound device: it remembers what it was asked to play, so that the game runs without
// a sound card and tests can see what would be heard.

#include <map>
#include <vector>

#include "engine/audio/audio_device.h"

namespace Engine {

class NullAudioDevice final : public AudioDevice {
 public:
  struct Sound {
    SoundId id = 0;
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float gain = 0;
    bool paused = false;
  };

  bool Silent() const override { return true; }
  SoundId Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain) override;
  void SetGain(SoundId sound, float gain) override;
  void Pause(SoundId sound) override;
  void Resume(SoundId sound) override;
  // Forgets the sound at once, whatever the fade.
  void Stop(SoundId sound, float fade) override;

  // The sounds started and not stopped, in the order they started. The device has no clock, so a
  // clip that has run to its end stays here until the player stops it.
  std::vector<Sound> Sounds() const;
  // The live sound of the given id, or null.
  const Sound* Find(SoundId sound) const;

 private:
  SoundId lastId_ = 0;
  std::map<SoundId, Sound> sounds_;
};

}  // namespace Engine
