#pragma once
// The game's sound: the audio manager plays music and effects by name from the audio container,
// through one music source and one effects source, obeying the player's switches; the vibration
// manager buzzes the device when vibration is on.

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/data_asset.h"
#include "framework/core/runtime/singleton_mono.h"

namespace Mirou {

class UserConfigManagerCSO;

using AudioClipPtr = std::shared_ptr<const Engine::AudioClip>;

class AudioContainerSO : public Engine::DataAsset {
 public:
  // Null for a name the container lacks.
  AudioClipPtr GetSFX(const std::string& audioName) const;
  AudioClipPtr GetBGM(const std::string& audioName) const;

  // Reports a name that holds no clip.
  void OnValidate() override;

  static void Describe(Engine::TypeBuilder<AudioContainerSO>& type);

 protected:
  Engine::OrderedDictionary<std::string, AudioClipPtr> _sfx;
  Engine::OrderedDictionary<std::string, AudioClipPtr> _bgm;
};

class AudioManager : public Lumora::SingletonMono<AudioManager> {
 public:
  bool HasSound() const;
  bool HasMusic() const;

  // Starts a clip on the music source unless it is the one already there; with music off it
  // starts silently.
  void PlayMusic(const std::string& audioName, float volume, bool isLoop);
  void PlayMusic(AudioClipPtr audio, float volume, bool isLoop);
  // Plays an effect once after delay seconds of game time, cut after duration when positive.
  void PlaySFX(const std::string& audioName, float volume, float delay, float duration);
  void PlaySFX(AudioClipPtr audio, float volume, float delay, float duration);
  void StopSFX();
  // After the music switch flipped: silence, or the current track heard again.
  void ChangeMusic();
  const AudioClipPtr& CurrentBGM() const { return _currentBGM; }

  void OnStart() override;

  static void Describe(Engine::TypeBuilder<AudioManager>& type);

 protected:
  Engine::Ref<AudioContainerSO> _audioContainer;
  Engine::Ref<Engine::AudioSource> _music;
  Engine::Ref<Engine::AudioSource> _sfx;

 private:
  void PlayHomeMusic();
  void StartMusic(AudioClipPtr clip, float volume, bool isLoop);

  AudioClipPtr _currentBGM;
  float _musicVolume = 0;  // the volume the current track asked for, heard while music is on
};

class VibrationManager : public Lumora::SingletonMono<VibrationManager> {
 public:
  void Vibrate();

  static void Describe(Engine::TypeBuilder<VibrationManager>& type);

 protected:
  Engine::Ref<UserConfigManagerCSO> _userConfigManagerCSO;
};

}  // namespace Mirou
