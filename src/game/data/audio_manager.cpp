/*
 * Clips are looked up by name in the container, and music and effects then take separate paths to
 * their own sources. Music remembers its current clip and wanted volume, so it can run silently
 * while switched off and be heard again later. Effects are dropped at once when sound is off;
 * otherwise they go through a delayed action. The switches are read from the user config at each
 * call, so ChangeMusic has to run after the music flag has changed, not before.
 */
#include "game/data/audio_manager.h"

#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/base/random.h"
#include "engine/platform/device.h"
#include "engine/reflect/type_builder.h"
#include "framework/core/runtime/component_extension.h"
#include "game/data/universe_controller.h"
#include "game/data/user_config.h"

namespace Mirou {

namespace {

// Null covers two cases, a name that is not in the dictionary and a name whose clip slot is empty;
// ReportEmpty looks for the second.
AudioClipPtr ClipNamed(const Engine::OrderedDictionary<std::string, AudioClipPtr>& clips,
                       const std::string& name) {
  const AudioClipPtr* clip = clips.Find(name);
  return clip ? *clip : nullptr;
}

void ReportEmpty(const Engine::OrderedDictionary<std::string, AudioClipPtr>& clips,
                 const std::string& owner) {
  for (const auto& [name, clip] : clips)
    if (!clip) Engine::Log::Error(owner + ": the sound \"" + name + "\" has no clip");
}

}  // namespace

AudioClipPtr AudioContainerSO::GetSFX(const std::string& audioName) const {
  return ClipNamed(_sfx, audioName);
}

AudioClipPtr AudioContainerSO::GetBGM(const std::string& audioName) const {
  return ClipNamed(_bgm, audioName);
}

void AudioContainerSO::OnValidate() {
  ReportEmpty(_sfx, LogName());
  ReportEmpty(_bgm, LogName());
}

// Reads the config afresh instead of keeping a copy, so a flipped switch counts from the next
// call. The config manager must already exist.
bool AudioManager::HasSound() const {
  return UniverseController::Data().UserConfigManager()->HasSound;
}

bool AudioManager::HasMusic() const {
  return UniverseController::Data().UserConfigManager()->HasMusic;
}

// Runs even when music is off: the track then starts at volume 0, and ChangeMusic has something to
// turn up.
void AudioManager::OnStart() { PlayHomeMusic(); }

void AudioManager::PlayHomeMusic() {
  // The random number fills the placeholder, so a draw of 1 asks for "sfx_bgm_home_1".
  PlayMusic(Engine::Format("sfx_bgm_home_{0}", Engine::Random::Range(1, 3)), 0.6f, true);
}

void AudioManager::PlayMusic(const std::string& audioName, float volume, bool isLoop) {
  if (audioName.empty()) return;
  AudioClipPtr clip = _audioContainer->GetBGM(audioName);
  // Asking for the current track again neither restarts it nor changes its settings: a track
  // started at 0.6 stays at 0.6 when requested at 0.3.
  if (clip == _currentBGM) return;
  StartMusic(std::move(clip), volume, isLoop);
}

void AudioManager::PlayMusic(AudioClipPtr audio, float volume, bool isLoop) {
  if (!audio || audio == _currentBGM) return;
  StartMusic(std::move(audio), volume, isLoop);
}

void AudioManager::StartMusic(AudioClipPtr clip, float volume, bool isLoop) {
  // Copied here because the parameter is moved into the source two lines below.
  _currentBGM = clip;
  // Keeps the requested volume, not the muted 0, since ChangeMusic restores the sound from this
  // field.
  _musicVolume = volume;
  _music->clip = std::move(clip);
  _music->loop = isLoop;
  _music->SetVolume(HasMusic() ? volume : 0);
  _music->Play();
}

void AudioManager::PlaySFX(const std::string& audioName, float volume, float delay,
                           float duration) {
  if (audioName.empty() || !HasSound()) return;
  PlaySFX(_audioContainer->GetSFX(audioName), volume, delay, duration);
}

// The named overload ends here too, so the null test also covers names without a clip. The lambda
// holds its own share of the clip, which keeps it alive through the delay.
void AudioManager::PlaySFX(AudioClipPtr audio, float volume, float delay, float duration) {
  if (!audio || !HasSound()) return;
  Engine::Ref<AudioManager> self(this);
  Lumora::ComponentExtension::DelayAction(
      *this,
      [self, audio, volume, duration] {
        // The manager may be gone by the time the delay ends, so the reference is tested here and
        // again before the stop.
        if (!self) return;
        self->_sfx->PlayOneShot(audio, volume);
        // The cut is timed from the moment of playing, not from the request: a delay of 0.5 and a
        // duration of 2 stop the effect at 2.5 seconds. A duration of 0 lets the clip run out.
        if (duration > 0)
          Lumora::ComponentExtension::DelayAction(
              *self,
              [self] {
                if (self) self->StopSFX();
              },
              duration);
      },
      delay);
}

// Acts on the one effects source, so it is not limited to a particular effect.
void AudioManager::StopSFX() { _sfx->Stop(); }

void AudioManager::ChangeMusic() {
  if (!HasMusic()) {
    // The current clip stays remembered, so switching music on again resumes with it instead of
    // choosing a home track.
    _music->Stop();
    return;
  }
  if (!_currentBGM) {
    PlayHomeMusic();
    return;
  }
  // A track that began while music was off runs silently: switching on makes it heard.
  _music->SetVolume(_musicVolume);
  // Needed when the source was stopped by switching off; a track that has been running silently
  // must not be started over.
  if (!_music->IsPlaying()) _music->Play();
}

void VibrationManager::Vibrate() {
  // A missing config counts as vibration off.
  if (_userConfigManagerCSO && _userConfigManagerCSO->HasVibration) Engine::Device::Vibrate();
}

void AudioContainerSO::Describe(Engine::TypeBuilder<AudioContainerSO>& type) {
  type.Base<Engine::DataAsset>()
      .Constructor<>()
      .Field("_sfx", &AudioContainerSO::_sfx)
      .Protected()
      .Field("_bgm", &AudioContainerSO::_bgm)
      .Protected()
      .Method("GetSFX", &AudioContainerSO::GetSFX)
      .Method("GetBGM", &AudioContainerSO::GetBGM);
}

// PlayMusic and PlaySFX are overloaded, so the casts pick the versions that take a name; the clip
// versions are not registered.
void AudioManager::Describe(Engine::TypeBuilder<AudioManager>& type) {
  using A = AudioManager;
  type.Base<Engine::Component>()
      .Constructor<>()
      .Field("_audioContainer", &A::_audioContainer)
      .Protected()
      .Field("_music", &A::_music)
      .Protected()
      .Field("_sfx", &A::_sfx)
      .Protected()
      .Property("HasSound", &A::HasSound)
      .Property("HasMusic", &A::HasMusic)
      .Property("CurrentBGM", &A::CurrentBGM)
      .Method("PlayMusic", static_cast<void (A::*)(const std::string&, float, bool)>(&A::PlayMusic))
      .Method("PlaySFX",
              static_cast<void (A::*)(const std::string&, float, float, float)>(&A::PlaySFX))
      .Method("StopSFX", &A::StopSFX)
      .Method("ChangeMusic", &A::ChangeMusic);
}

void VibrationManager::Describe(Engine::TypeBuilder<VibrationManager>& type) {
  type.Base<Engine::Component>()
      .Constructor<>()
      .Field("_userConfigManagerCSO", &VibrationManager::_userConfigManagerCSO)
      .Protected()
      .Method("Vibrate", &VibrationManager::Vibrate);
}

}  // namespace Mirou
