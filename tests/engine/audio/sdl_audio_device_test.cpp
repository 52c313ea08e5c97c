#include <gtest/gtest.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_player.h"
#include "engine/audio/vorbis_bytes.h"
#include "engine/audio/wav_bytes.h"

namespace {

using Engine::AudioDeviceOptions;
using Engine::OpenAudioDevice;

struct Lines {
  std::vector<std::string> lines;
  Engine::AudioLog Sink() {
    return [this](std::string_view line) { lines.emplace_back(line); };
  }
};

TEST(SdlAudioDevice, MissingDriverFallsBackToSilenceWithOneLine) {
  Lines log;
  AudioDeviceOptions options;
  options.driver = "no-such-driver";
  auto device = OpenAudioDevice(options, log.Sink());
  ASSERT_NE(device, nullptr);
  EXPECT_TRUE(device->Silent());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("silently"), std::string::npos);

  // The game goes on: the silent device plays along.
  Engine::AudioPlayer player(std::move(device));
  Engine::Voice voice = player.CreateVoice(Engine::AudioGroup::Music);
  voice.SetClip(Engine::AudioClip::FromBytes("loop", TestSupport::Wav(1, 1000, 1000)));
  voice.Play();
  player.Update(0.5f);
  EXPECT_FLOAT_EQ(voice.Time(), 0.5f);
}

TEST(SdlAudioDevice, PlaysOnTheDummyDriverAndDecodesEachClipOnce) {
  Lines log;
  AudioDeviceOptions options;
  options.driver = "dummy";
  auto device = OpenAudioDevice(options, log.Sink());
  ASSERT_FALSE(device->Silent()) << (log.lines.empty() ? "" : log.lines[0]);

  auto tone = Engine::AudioClip::FromBytes("tone", TestSupport::Wav(2, 22050, 22050));
  Engine::SoundId a = device->Start(tone, true, 0.5f);
  Engine::SoundId b = device->Start(tone, false, 1);
  EXPECT_NE(a, 0u);
  EXPECT_NE(b, 0u);
  EXPECT_NE(a, b);
  auto ogg = Engine::AudioClip::FromBytes("ogg", TestSupport::EncodeVorbis(2, 44100, 4410));
  EXPECT_NE(device->Start(ogg, false, 1), 0u);
  device->SetGain(a, 0.25f);
  device->Pause(a);
  device->Resume(a);
  device->Stop(a, 0.02f);
  device->Stop(a, 0.02f);  // a second stop, like any call on an ended sound, is ignored
  device->Stop(b, 0);

  // Headers that look right over data that the decoder refuses: silent, logged once.
  auto odd = Engine::AudioClip::FromBytes("odd", TestSupport::Wav(1, 8000, 100, /*format=*/99));
  EXPECT_EQ(device->Start(odd, false, 1), 0u);
  EXPECT_EQ(device->Start(odd, false, 1), 0u);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("'odd'"), std::string::npos);

  // A player on the real device keeps the same clock as on the silent one.
  Engine::AudioPlayer player(std::move(device));
  Engine::Voice voice = player.CreateVoice(Engine::AudioGroup::Effects);
  voice.SetClip(tone);
  voice.Play();
  voice.PlayOneShot(tone, 0.5f);
  player.Update(0.75f);
  EXPECT_FLOAT_EQ(voice.Time(), 0.75f);
  player.Update(0.5f);
  EXPECT_FALSE(voice.IsPlaying());
}

TEST(AudioPlayer, GlobalIsSilentUntilReplaced) {
  Engine::AudioPlayer::SetGlobal(nullptr);
  EXPECT_TRUE(Engine::AudioPlayer::Global().Device().Silent());
  Engine::Voice voice = Engine::AudioPlayer::Global().CreateVoice(Engine::AudioGroup::Music);
  Engine::AudioPlayer::Global().SetGroupMuted(Engine::AudioGroup::Music, true);
  Engine::AudioPlayer::SetGlobal(nullptr);  // a reset: voices of the old player go unbound
  EXPECT_THROW(voice.Play(), std::logic_error);
  EXPECT_FALSE(Engine::AudioPlayer::Global().GroupMuted(Engine::AudioGroup::Music));
  Engine::AudioPlayer::SetGlobal(nullptr);
}

}  // namespace
