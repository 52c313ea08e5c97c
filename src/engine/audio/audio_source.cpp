/*
 * Plays a component's sounds through one voice that is made on demand on the global player.
 * Playback calls go through Bound, which renews the voice if the player changed and copies the
 * current settings to it. Queries and OnDisable instead compare player_ with the global player and
 * leave a stale voice alone.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_player.h"
#include "engine/base/files.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/content_errors.h"
#include "engine/scene/resources.h"

namespace Engine {

Voice& AudioSource::Bound() {
  AudioPlayer& player = AudioPlayer::Global();
  if (player_ != &player) {
    // The group is chosen only when the voice is made, so a later change of music waits until the
    // player is replaced.
    voice_ = player.CreateVoice(music ? AudioGroup::Music : AudioGroup::Effects);
    player_ = &player;
  }
  // The public fields can change unnoticed, so they are copied before each command; setting loop
  // during play reaches the voice at the next one.
  voice_.SetClip(clip);
  voice_.SetLoop(loop);
  voice_.SetVolume(volume_);
  return voice_;
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  // Without a current voice the value just waits in volume_ until Bound applies it.
  if (player_ == &AudioPlayer::Global()) voice_.SetVolume(volume_);
}

void AudioSource::Play() { Bound().Play(); }
void AudioSource::PlayDelayed(float seconds) { Bound().PlayDelayed(seconds); }
void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volume) {
  Bound().PlayOneShot(std::move(oneShot), volume);
}
void AudioSource::Stop() { Bound().Stop(); }
void AudioSource::Pause() { Bound().Pause(); }
void AudioSource::UnPause() { Bound().UnPause(); }

bool AudioSource::IsPlaying() const {
  // Bound would create a voice, so a source not bound to the current player simply answers false.
  return player_ == &AudioPlayer::Global() && voice_.IsPlaying();
}

float AudioSource::Time() const { return player_ == &AudioPlayer::Global() ? voice_.Time() : 0; }

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  // Bypasses Bound, so disabling a source that never played creates no voice.
  if (player_ == &AudioPlayer::Global()) voice_.Stop();
}

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
  type.Name("Engine.AudioSource")
      .Base<Component>()
      .Field("clip", &AudioSource::clip)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("music", &AudioSource::music)
      .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
      .Property("isPlaying", &AudioSource::IsPlaying)
      .Property("time", &AudioSource::Time)
      .Method("Play", &AudioSource::Play)
      .Method("PlayDelayed", &AudioSource::PlayDelayed)
      .Method("Stop", &AudioSource::Stop)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause);
}

namespace {

void DescribeClip(TypeBuilder<AudioClip>& type) {
  type.Name("Engine.AudioClip")
      .Property("name", &AudioClip::Name)
      .Property("length", &AudioClip::Length);
}

Value LoadClip(const AssetRequest& request) {
  try {
    return Value::From(AudioClip::FromFile(request.file.string()));
  } catch (const std::exception& error) {
    // FromFile throws for unreadable files and for bad headers; both end as a content error and an
    // empty Value, so loading goes on.
    ContentErrors::Report(request.label, "", error.what());
    return Value();
  }
}

}  // namespace

namespace AudioTypes {

void RegisterTypes() {
  TypeRegistry::ModuleScope module("Engine.Audio");
  TypeBuilder<AudioClip> clipType;
  DescribeClip(clipType);
  Register<AudioSource>();
  Resources::AddLoader("audio", ".wav", &LoadClip);
  Resources::AddLoader("audio", ".ogg", &LoadClip);
}

}  // namespace AudioTypes

}  // namespace Engine
