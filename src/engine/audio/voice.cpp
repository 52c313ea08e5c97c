/*
 * Commands and queries lock the weak pointer to the player's core, look the voice's state up by id
 * and work on that state. Commands go through Bound, which throws when the core or the id is gone;
 * queries give a neutral answer instead. Clip, loop and cross-fade are stored for a later Play,
 * while volume, plays, stops and pauses go on to the core, which drives the device.
 */
#include "engine/audio/voice.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/audio/voice_core.h"

namespace Engine {

namespace {

// The voice's state, or a throw for an unbound voice: commands on one are the caller's error.
Voice::Core::State& Bound(const std::shared_ptr<Voice::Core>& core, std::uint32_t id) {
  if (!core) throw std::logic_error("the voice is not bound to an audio player");
  return core->Get(id);
}

}  // namespace

// The source is left with an empty pointer and id 0, so its destructor removes nothing.
Voice::Voice(Voice&& other) noexcept
    : core_(std::move(other.core_)), id_(std::exchange(other.id_, 0)) {}

Voice& Voice::operator=(Voice&& other) noexcept {
  if (this != &other) {
    // The voice held so far is removed first, which ends its sounds; overwriting the handle alone
    // would leave them in the core with no handle to stop them.
    if (auto core = core_.lock()) core->Remove(id_);
    core_ = std::move(other.core_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

Voice::~Voice() {
  if (auto core = core_.lock()) core->Remove(id_);
}

void Voice::SetClip(std::shared_ptr<const AudioClip> clip) {
  Bound(core_.lock(), id_).clip = std::move(clip);
}

std::shared_ptr<const AudioClip> Voice::Clip() const {
  auto core = core_.lock();
  return core && core->voices.count(id_) ? core->voices.at(id_).clip : nullptr;
}

void Voice::SetLoop(bool loop) { Bound(core_.lock(), id_).loop = loop; }

bool Voice::Loop() const {
  auto core = core_.lock();
  return core && core->voices.count(id_) && core->voices.at(id_).loop;
}

void Voice::SetVolume(float volume) {
  auto core = core_.lock();
  Core::State& v = Bound(core, id_);
  v.volume = std::clamp(volume, 0.0f, 1.0f);
  // Sent now rather than at the next Update, which skips paused voices.
  core->Refresh(v);
}

float Voice::Volume() const {
  auto core = core_.lock();
  return core && core->voices.count(id_) ? core->voices.at(id_).volume : 0.0f;
}

void Voice::SetCrossFade(float seconds) {
  Bound(core_.lock(), id_).crossFade = std::max(seconds, 0.0f);
}

float Voice::CrossFade() const {
  auto core = core_.lock();
  return core && core->voices.count(id_) ? core->voices.at(id_).crossFade : 0.0f;
}

void Voice::Play() { PlayDelayed(0); }

void Voice::PlayDelayed(float seconds) {
  auto core = core_.lock();
  Core::State& v = Bound(core, id_);
  core->Play(v, seconds);
}

void Voice::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
  auto core = core_.lock();
  Core::State& v = Bound(core, id_);
  core->PlayOneShot(v, std::move(clip), volume);
}

void Voice::Stop(float fade) {
  auto core = core_.lock();
  Core::State& v = Bound(core, id_);
  core->Stop(v, fade);
}

void Voice::Pause() {
  auto core = core_.lock();
  Core::State& v = Bound(core, id_);
  core->SetPaused(v, true);
}

void Voice::UnPause() {
  auto core = core_.lock();
  Core::State& v = Bound(core, id_);
  core->SetPaused(v, false);
}

bool Voice::IsPlaying() const {
  auto core = core_.lock();
  if (!core || !core->voices.count(id_)) return false;
  const Core::State& v = core->voices.at(id_);
  if (v.paused) return false;
  // Ending sounds are the fading remains of a stop or a cross-fade, so the voice counts as not
  // playing from the moment Stop is called, even while a fade is heard.
  return std::any_of(v.sounds.begin(), v.sounds.end(),
                     [](const Core::Sound& s) { return s.role != Core::Role::Ending; });
}

bool Voice::IsPaused() const {
  auto core = core_.lock();
  return core && core->voices.count(id_) && core->voices.at(id_).paused;
}

float Voice::Time() const {
  auto core = core_.lock();
  if (!core || !core->voices.count(id_)) return 0;
  const Core::Sound* main = Core::MainSound(core->voices.at(id_));
  // A main clip that still waits for its delay exists but has no position yet.
  return main && main->started ? main->elapsed : 0.0f;
}

AudioGroup Voice::Group() const {
  auto core = core_.lock();
  return core && core->voices.count(id_) ? core->voices.at(id_).group : AudioGroup::Effects;
}

}  // namespace Engine
