#pragma once
// A voice plays sounds for one owner, as a game object's audio source does: a main clip with
// loop, volume and a play position, plus one-shot effects layered over it. It is a handle into
// an AudioPlayer, which keeps the clock; a voice stops its sounds when it is destroyed.

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace Engine {

class AudioPlayer;
enum class AudioGroup : std::uint8_t;

class Voice {
 public:
  // An unbound voice: queries answer "not playing"; commands throw std::logic_error. The same
  // holds for a voice that outlived its player.
  Voice() = default;
  Voice(Voice&& other) noexcept;
  Voice& operator=(Voice&& other) noexcept;
  ~Voice();

  // The main clip. Setting it does not start or stop anything; the next Play uses it.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  std::shared_ptr<const AudioClip> Clip() const;
  // Whether the main clip repeats; takes effect at the next Play.
  void SetLoop(bool loop);
  bool Loop() const;
  // Scales everything the voice plays, one-shots included, at once. Clamped to [0, 1].
  void SetVolume(float volume);
  float Volume() const;
  // When Play replaces a sounding main clip, the old one fades out and the new one in over this
  // many seconds. At 0 the old one still gets a short fade, so that it ends without a click.
  void SetCrossFade(float seconds);
  float CrossFade() const;

  // Starts the main clip from its beginning, replacing the one that sounds; nothing without a clip.
  void Play();
  // The same, after `seconds` of the player's clock; the voice counts as playing meanwhile.
  void PlayDelayed(float seconds);
  // Plays a clip once over whatever sounds, at volume × the voice's volume. A null clip is ignored.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume = 1);
  // Ends everything the voice plays, one-shots and a waiting delayed play too, with a fade of
  // `fade` seconds (a short one at 0).
  void Stop(float fade = 0);
  // Holds every sound of the voice, clock included, until UnPause.
  void Pause();
  void UnPause();

  // True while the main clip sounds or waits for its delay, or a one-shot sounds; false when
  // paused. A sound at volume 0 still plays.
  bool IsPlaying() const;
  bool IsPaused() const;
  // Seconds into the main clip (wrapping when looped); 0 when it is not playing.
  float Time() const;
  AudioGroup Group() const;

  // The player's side of every voice; opaque outside the audio module.
  struct Core;

 private:
  friend class AudioPlayer;
  Voice(std::weak_ptr<Core> core, std::uint32_t id) : core_(std::move(core)), id_(id) {}

  std::weak_ptr<Core> core_;
  std::uint32_t id_ = 0;
};

}  // namespace Engine
