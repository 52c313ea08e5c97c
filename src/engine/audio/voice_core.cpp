/*
 * Keeps the list of sounds of every voice in step with the device. Play and PlayOneShot append to
 * the list, Update moves clocks and fades on and drops what has ended, and Refresh sends changed
 * gains. The end of a clip is reckoned from elapsed time and length, not asked of the device.
 * Dropping a sound takes two steps: End stops it on the device, then the caller erases it.
 */
#include "engine/audio/voice_core.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

// Members are destroyed after this body, so the device still exists for End.
Voice::Core::~Core() {
  for (auto& [id, v] : voices) {
    for (Sound& s : v.sounds) End(s);
  }
}

Voice::Core::State& Voice::Core::Get(std::uint32_t id) {
  auto it = voices.find(id);
  if (it == voices.end()) throw std::logic_error("the voice is not bound to an audio player");
  return it->second;
}

std::uint32_t Voice::Core::Add(AudioGroup group) {
  std::uint32_t id = ++lastId;
  voices[id].group = group;
  return id;
}

void Voice::Core::Remove(std::uint32_t id) {
  auto it = voices.find(id);
  if (it == voices.end()) return;
  for (Sound& s : it->second.sounds) End(s);
  voices.erase(it);
}

const Voice::Core::Sound* Voice::Core::MainSound(const State& v) {
  for (const Sound& s : v.sounds) {
    if (s.role == Role::Main) return &s;
  }
  return nullptr;
}

void Voice::Core::Play(State& v, float delay) {
  if (!v.clip) return;
  // Other held sounds resume too. The old main clip could not fade out otherwise, as Update skips
  // paused voices.
  SetPaused(v, false);
  bool crossFade = false;
  for (std::size_t i = 0; i < v.sounds.size();) {
    Sound& old = v.sounds[i];
    if (old.role != Role::Main) {
      ++i;
    } else if (old.started && v.crossFade > 0) {
      // The new role hides the old clip from MainSound, so the new sound becomes the main one
      // while both are heard.
      old.role = Role::Ending;
      FadeTo(old, 0, v.crossFade);
      crossFade = true;
      ++i;
    } else {
      End(old);
      v.sounds.erase(v.sounds.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  Sound s;
  s.clip = v.clip;
  s.loop = v.loop;
  s.wait = std::max(delay, 0.0f);
  if (crossFade) {
    // With a delay, this fade in begins once the sound has started, but the old clip fades out
    // from now on.
    s.fade = 0;
    FadeTo(s, 1, v.crossFade);
  }
  v.sounds.push_back(std::move(s));
  // Started after the push, so that the device id is written to the stored sound.
  if (v.sounds.back().wait <= 0) Start(v, v.sounds.back());
}

void Voice::Core::PlayOneShot(State& v, std::shared_ptr<const AudioClip> clip, float volume) {
  if (!clip) return;
  Sound s;
  s.role = Role::OneShot;
  s.clip = std::move(clip);
  s.volume = std::clamp(volume, 0.0f, 1.0f);
  v.sounds.push_back(std::move(s));
  Start(v, v.sounds.back());
  if (v.paused) device->Pause(v.sounds.back().id);
}

void Voice::Core::Stop(State& v, float fade) {
  for (std::size_t i = 0; i < v.sounds.size();) {
    Sound& s = v.sounds[i];
    // A paused voice is cut at once, since its fade would not advance.
    if (s.started && fade > AudioPlayer::kClickFade && !v.paused) {
      s.role = Role::Ending;
      FadeTo(s, 0, fade * s.fade);
      ++i;
    } else {
      End(s);
      v.sounds.erase(v.sounds.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void Voice::Core::SetPaused(State& v, bool paused) {
  if (v.paused == paused) return;
  v.paused = paused;
  for (Sound& s : v.sounds) {
    if (!s.started) continue;
    if (paused) {
      device->Pause(s.id);
    } else {
      device->Resume(s.id);
    }
  }
}

void Voice::Core::Update(float seconds) {
  seconds = std::max(seconds, 0.0f);
  for (auto& [id, v] : voices) {
    if (v.paused) continue;
    for (std::size_t i = 0; i < v.sounds.size();) {
      if (Advance(v, v.sounds[i], seconds)) {
        ++i;
      } else {
        v.sounds.erase(v.sounds.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
    Refresh(v);
  }
}

bool Voice::Core::Advance(State& v, Sound& s, float seconds) {
  if (!s.started) {
    // Overshoot is dropped: with 0.05 left and a step of 0.1, the clip still starts at 0.
    s.wait -= seconds;
    if (s.wait <= 0) Start(v, s);
    return true;
  }
  s.elapsed += seconds;
  float length = s.clip->Length();
  if (s.loop && length > 0) {
    // A 2 second loop at 1.9 that advances by 0.3 goes on at 0.2.
    s.elapsed = std::fmod(s.elapsed, length);
  } else if (!s.loop && s.elapsed >= length) {
    End(s);
    return false;
  }
  if (s.fadeRate > 0) {
    float step = s.fadeRate * seconds;
    // Min and max land exactly on the target, which the equality test below relies on.
    s.fade = s.fade < s.fadeTarget ? std::min(s.fade + step, s.fadeTarget)
                                   : std::max(s.fade - step, s.fadeTarget);
    if (s.fade == s.fadeTarget) s.fadeRate = 0;
  }
  if (s.role == Role::Ending && s.fade <= 0) {
    End(s);
    return false;
  }
  return true;
}

void Voice::Core::Refresh(State& v) {
  for (Sound& s : v.sounds) {
    if (!s.started) continue;
    float gain = Gain(v, s);
    if (gain != s.sentGain) {
      device->SetGain(s.id, gain);
      s.sentGain = gain;
    }
  }
}

void Voice::Core::RefreshAll() {
  for (auto& [id, v] : voices) Refresh(v);
}

void Voice::Core::Start(State& v, Sound& s) {
  s.started = true;
  s.wait = 0;
  s.elapsed = 0;
  s.sentGain = Gain(v, s);
  // If the device returns 0, the sound stays started and its clock runs, so the voice still
  // reports that it plays.
  s.id = device->Start(s.clip, s.loop, s.sentGain);
}

void Voice::Core::End(Sound& s) {
  if (s.started) device->Stop(s.id, AudioPlayer::kClickFade);
  s.started = false;
  s.id = 0;
}

void Voice::Core::FadeTo(Sound& s, float target, float seconds) {
  s.fadeTarget = target;
  // The rate covers the whole range 0 to 1: over 2 seconds the envelope moves by 0.5 per second.
  s.fadeRate = seconds > 0 ? 1.0f / seconds : 0;
  if (seconds <= 0) s.fade = target;
}

float Voice::Core::Gain(const State& v, const Sound& s) const {
  const Group& g = groups[static_cast<int>(v.group)];
  // Factors multiply: group 0.5, voice 0.8, sound 1 and fade 0.5 give 0.2. Muting gives 0 without
  // stopping the clocks.
  return g.muted ? 0.0f : g.volume * v.volume * s.volume * s.fade;
}

}  // namespace Engine
