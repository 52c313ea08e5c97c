#pragma once
// A scene component that plays sounds for its object on a voice of the global audio player: a
// main clip with loop and volume, delayed plays and one-shot effects laid over it.

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"
#include "engine/scene/component.h"

namespace Engine {

class AudioPlayer;
template <class T>
class TypeBuilder;

class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  bool playOnAwake = true;  // starts the clip whenever the component is enabled
  bool music = false;       // plays with the music, else with the effects

  float Volume() const { return volume_; }
  void SetVolume(float volume);

  void Play();
  void PlayDelayed(float seconds);
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volume = 1);
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const;
  float Time() const;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<AudioSource>& type);

 private:
  // The voice on the current global player; a new one when the player was replaced.
  Voice& Bound();

  Voice voice_;
  const AudioPlayer* player_ = nullptr;
  float volume_ = 1;
};

namespace AudioTypes {
// Describes the audio types and lets content name clips: "audio/*.wav" and "audio/*.ogg".
void RegisterTypes();
}  // namespace AudioTypes

}  // namespace Engine
