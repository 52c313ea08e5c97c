/*
 * Checks that a clip learns its format, channels, frequency and length from WAV or Ogg Vorbis
 * data, and that bad data is refused with an error naming the clip. Sounds are built in memory by
 * the test helpers, so the expected length is simply frames divided by frequency. Bad bytes give
 * std::invalid_argument, while a file that is not there gives std::runtime_error.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/vorbis_bytes.h"
#include "engine/audio/wav_bytes.h"

namespace {

using Engine::AudioClip;

TEST(AudioClip, ReadsLengthChannelsAndFrequencyFromHeaders) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    AudioClip::Format format;
    int channels, frequency;
    float length;
  };
  // The three-byte chunk "abc" stands before the sound data. RIFF pads odd chunks to an even size,
  // so a reader that forgets the pad byte loses its place. Lengths follow from the counts: 72000
  // frames at 48000 a second last 1.5 seconds.
  const Case cases[] = {
      {"mono wav", TestSupport::Wav(1, 8000, 4000), AudioClip::Format::Wav, 1, 8000, 0.5f},
      {"stereo wav, odd chunk first", TestSupport::Wav(2, 22050, 44100, 1, "abc"),
       AudioClip::Format::Wav, 2, 22050, 2.0f},
      {"ogg vorbis headers", TestSupport::OggVorbis(2, 48000, 72000), AudioClip::Format::OggVorbis,
       2, 48000, 1.5f},
      {"encoded ogg vorbis", TestSupport::EncodeVorbis(1, 22050, 11025),
       AudioClip::Format::OggVorbis, 1, 22050, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto clip = AudioClip::FromBytes("tone", c.bytes);
    EXPECT_EQ(clip->Name(), "tone");
    EXPECT_EQ(clip->Encoding(), c.format);
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_EQ(clip->Frequency(), c.frequency);
    EXPECT_FLOAT_EQ(clip->Length(), c.length);
    // The clip keeps the encoded bytes at their full size.
    EXPECT_EQ(clip->Bytes().size(), c.bytes.size());
  }
}

TEST(AudioClip, RejectsWhatIsNotASoundAndNamesTheClip) {
  auto wav = TestSupport::Wav(1, 8000, 100);
  auto ogg = TestSupport::OggVorbis(1, 8000, 100);
  const std::vector<std::vector<std::uint8_t>> bad = {
      {},
      {'h', 'e', 'l', 'l', 'o'},
      std::vector<std::uint8_t>(wav.begin(), wav.begin() + 20),  // cut inside the format chunk
      std::vector<std::uint8_t>(ogg.begin(), ogg.begin() + 40),  // cut inside the first page
  };
  for (std::size_t i = 0; i < bad.size(); ++i) {
    SCOPED_TRACE(i);
    // Caught by hand because EXPECT_THROW alone would not check the message; an exception of
    // another type still fails the test.
    try {
      AudioClip::FromBytes("sfx-pay", bad[i]);
      ADD_FAILURE() << "no throw";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find("sfx-pay"), std::string::npos);
    }
  }
}

TEST(AudioClip, FromFileNamesTheClipAfterTheFile) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const auto folder =
      std::filesystem::temp_directory_path() / ("mirou-audio-clip-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  auto path = folder / "mirou-audio-test-click.wav";
  auto bytes = TestSupport::Wav(1, 8000, 800);
  // The unnamed stream closes at the end of this statement, so the bytes are written out before
  // FromFile reads them.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  auto clip = AudioClip::FromFile(path.string());
  // Removed before the checks, which also sets up the missing file for the last one.
  std::filesystem::remove_all(folder);
  EXPECT_EQ(clip->Name(), "mirou-audio-test-click");
  EXPECT_FLOAT_EQ(clip->Length(), 0.1f);
  EXPECT_THROW(AudioClip::FromFile(path.string()), std::runtime_error);
}

}  // namespace
