#pragma once
// Inside the audio player: the state of every voice and the sounds it has on the device. Only the
// player and the voice handles see this.

#include <map>
#include <vector>

#include "engine/audio/audio_player.h"

namespace Engine {

struct Voice::Core {
  enum class Role : std::uint8_t { Main, OneShot, Ending };

  struct Sound {
    Role role = Role::Main;
    std::shared_ptr<const AudioClip> clip;
    SoundId id = 0;        // on the device; 0 while waiting or when the device could not start it
    bool started = false;  // false while a delayed play waits
    bool loop = false;
    float volume = 1;  // a one-shot's own volume
    float wait = 0;    // seconds left before a delayed play starts
    float elapsed = 0;
    float fade = 1;  // the fade envelope, towards fadeTarget at fadeRate per second
    float fadeTarget = 1;
    float fadeRate = 0;
    float sentGain = -1;  // last gain given to the device
  };

  struct State {
    AudioGroup group{};
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1;
    float crossFade = 0;
    bool paused = false;
    std::vector<Sound> sounds;
  };

  struct Group {
    bool muted = false;
    float volume = 1;
  };

  explicit Core(std::unique_ptr<AudioDevice> d) : device(std::move(d)) {}
  ~Core();

  State& Get(std::uint32_t id);
  std::uint32_t Add(AudioGroup group);
  void Remove(std::uint32_t id);

  void Play(State& v, float delay);
  void PlayOneShot(State& v, std::shared_ptr<const AudioClip> clip, float volume);
  void Stop(State& v, float fade);
  void SetPaused(State& v, bool paused);
  void Update(float seconds);
  // Gives the device the current gain of every sound of the voice.
  void Refresh(State& v);
  void RefreshAll();

  static const Sound* MainSound(const State& v);

  std::unique_ptr<AudioDevice> device;
  std::map<std::uint32_t, State> voices;  // by id, so that updates run in a fixed order
  std::uint32_t lastId = 0;
  Group groups[2];

 private:
  void Start(State& v, Sound& s);
  // Ends a sound on the device with a short fade; the caller drops it from the voice.
  void End(Sound& s);
  void FadeTo(Sound& s, float target, float seconds);
  float Gain(const State& v, const Sound& s) const;
  // Advances one sound; false when it has ended and must go.
  bool Advance(State& v, Sound& s, float seconds);
};

}  // namespace Engine
