#include "engine/audio/voice.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_player.h"
#include "engine/audio/null_audio_device.h"
#include "engine/audio/wav_bytes.h"

namespace {

using Engine::AudioGroup;
using Engine::AudioPlayer;
using Engine::NullAudioDevice;
using Engine::Voice;

std::shared_ptr<const Engine::AudioClip> Clip(const std::string& name, float seconds) {
  return Engine::AudioClip::FromBytes(name,
                                      TestSupport::Wav(1, 1000, static_cast<int>(seconds * 1000)));
}

// A player on the silent device; the device shows what would be heard.
struct VoiceTest : testing::Test {
  VoiceTest() : player(std::make_unique<NullAudioDevice>()) {
    device = static_cast<NullAudioDevice*>(&player.Device());
  }
  // "name@gain" for every live sound, in the order they started.
  std::string Heard() const {
    std::string out;
    for (const auto& s : device->Sounds()) {
      if (!out.empty()) out += " ";
      out += s.clip->Name() + "@" + std::to_string(s.gain).substr(0, 4);
    }
    return out;
  }

  AudioPlayer player;
  NullAudioDevice* device = nullptr;
  std::shared_ptr<const Engine::AudioClip> one = Clip("one", 1), two = Clip("two", 2);
};

TEST_F(VoiceTest, ClockDecidesTimeAndTheEndOfAClip) {
  Voice voice = player.CreateVoice(AudioGroup::Effects);
  voice.SetClip(one);
  voice.Play();
  EXPECT_TRUE(voice.IsPlaying());
  player.Update(0.25f);
  player.Update(0.25f);
  EXPECT_FLOAT_EQ(voice.Time(), 0.5f);
  player.Update(0.6f);
  EXPECT_FALSE(voice.IsPlaying());
  EXPECT_EQ(voice.Time(), 0.0f);
  EXPECT_EQ(Heard(), "");

  voice.SetLoop(true);
  voice.Play();
  player.Update(2.25f);
  EXPECT_TRUE(voice.IsPlaying());
  EXPECT_FLOAT_EQ(voice.Time(), 0.25f);
  EXPECT_TRUE(device->Sounds().at(0).loop);
}

TEST_F(VoiceTest, PauseHoldsTheClockAndDelayedPlayWaits) {
  Voice voice = player.CreateVoice(AudioGroup::Effects);
  voice.SetClip(two);
  voice.PlayDelayed(0.5f);
  EXPECT_TRUE(voice.IsPlaying());  // waiting counts as playing
  player.Update(0.3f);
  EXPECT_EQ(Heard(), "");
  player.Update(0.3f);
  EXPECT_EQ(Heard(), "two@1.00");
  EXPECT_EQ(voice.Time(), 0.0f);

  player.Update(0.5f);
  voice.Pause();
  EXPECT_FALSE(voice.IsPlaying());
  EXPECT_TRUE(device->Sounds().at(0).paused);
  player.Update(10);
  voice.UnPause();
  player.Update(0.25f);
  EXPECT_FLOAT_EQ(voice.Time(), 0.75f);
  EXPECT_TRUE(voice.IsPlaying());

  // A delay is also held by a pause, and Stop drops a play that still waits.
  voice.PlayDelayed(1);
  voice.Pause();
  player.Update(5);
  voice.UnPause();
  EXPECT_EQ(Heard(), "");
  voice.Stop();
  player.Update(5);
  EXPECT_EQ(Heard(), "");
  EXPECT_FALSE(voice.IsPlaying());
}

TEST_F(VoiceTest, OneShotsLayerAndStopCutsEverything) {
  Voice voice = player.CreateVoice(AudioGroup::Effects);
  voice.SetVolume(0.5f);
  voice.SetClip(two);
  voice.Play();
  voice.PlayOneShot(one, 0.5f);
  voice.PlayOneShot(one);
  voice.PlayOneShot(nullptr);
  EXPECT_EQ(Heard(), "two@0.50 one@0.25 one@0.50");
  voice.SetVolume(1);
  EXPECT_EQ(Heard(), "two@1.00 one@0.50 one@1.00");

  // A one-shot alone keeps the voice playing until it ends.
  voice.Stop();
  EXPECT_EQ(Heard(), "");
  voice.PlayOneShot(one);
  EXPECT_TRUE(voice.IsPlaying());
  EXPECT_EQ(voice.Time(), 0.0f);  // Time belongs to the main clip
  player.Update(1.1f);
  EXPECT_FALSE(voice.IsPlaying());
}

TEST_F(VoiceTest, ReplacingTheClipCrossFadesOrCutsShort) {
  Voice music = player.CreateVoice(AudioGroup::Music);
  music.SetLoop(true);
  music.SetClip(one);
  music.Play();
  music.SetClip(two);
  music.Play();  // no cross-fade set: the old clip ends at once
  EXPECT_EQ(Heard(), "two@1.00");

  music.SetCrossFade(1);
  music.SetClip(one);
  music.Play();
  EXPECT_EQ(Heard(), "two@1.00 one@0.00");
  player.Update(0.5f);
  EXPECT_EQ(Heard(), "two@0.50 one@0.50");
  EXPECT_FLOAT_EQ(music.Time(), 0.5f);
  player.Update(0.5f);
  EXPECT_EQ(Heard(), "one@1.00");

  // A fading stop: not playing at once, silent by the end of the fade.
  music.Stop(0.5f);
  EXPECT_FALSE(music.IsPlaying());
  player.Update(0.25f);
  EXPECT_EQ(Heard(), "one@0.50");
  player.Update(0.25f);
  EXPECT_EQ(Heard(), "");

  // Stopped in the middle of a cross-fade, the rising clip goes as well as the falling one.
  music.SetClip(two);
  music.Play();
  music.SetClip(one);
  music.Play();
  music.Stop(0.5f);
  player.Update(0.5f);
  EXPECT_EQ(Heard(), "");
}

TEST_F(VoiceTest, MutedGroupPlaysSilentlyAndIsHeardAtOnceWhenUnmuted) {
  Voice music = player.CreateVoice(AudioGroup::Music);
  Voice sfx = player.CreateVoice(AudioGroup::Effects);
  player.SetGroupMuted(AudioGroup::Music, true);
  music.SetVolume(0.6f);
  music.SetClip(two);
  music.Play();
  sfx.PlayOneShot(one);
  EXPECT_EQ(Heard(), "two@0.00 one@1.00");
  player.Update(0.5f);
  EXPECT_TRUE(music.IsPlaying());
  player.SetGroupMuted(AudioGroup::Music, false);
  EXPECT_EQ(Heard(), "two@0.60 one@1.00");
  EXPECT_FLOAT_EQ(music.Time(), 0.5f);

  player.SetGroupVolume(AudioGroup::Effects, 0.5f);
  EXPECT_EQ(Heard(), "two@0.60 one@0.50");

  // Volume 0 is not a stop either.
  music.SetVolume(0);
  player.Update(0.5f);
  EXPECT_TRUE(music.IsPlaying());
}

TEST_F(VoiceTest, HandlesEndWithTheirOwnerOrPlayer) {
  {
    Voice voice = player.CreateVoice(AudioGroup::Effects);
    voice.SetClip(one);
    voice.Play();
    Voice moved = std::move(voice);
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_TRUE(moved.IsPlaying());
    EXPECT_THROW(voice.Play(), std::logic_error);
  }
  EXPECT_EQ(Heard(), "");  // the voice took its sound with it

  Voice unbound;
  EXPECT_THROW(unbound.SetClip(one), std::logic_error);
  EXPECT_FALSE(unbound.IsPlaying());

  Voice orphan;
  {
    AudioPlayer other(std::make_unique<NullAudioDevice>());
    orphan = other.CreateVoice(AudioGroup::Music);
    orphan.SetClip(one);
    orphan.Play();
  }
  EXPECT_FALSE(orphan.IsPlaying());
  EXPECT_THROW(orphan.Play(), std::logic_error);

  // Play without a clip does nothing.
  Voice empty = player.CreateVoice(AudioGroup::Effects);
  empty.Play();
  EXPECT_FALSE(empty.IsPlaying());
}

}  // namespace
