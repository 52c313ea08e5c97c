/*
 * Plays clips through the AudioSource component of a scene object, from a content folder written
 * for each test. The global player sits on a silent device, and its clock moves only when a test
 * calls Update, so playing times are exact and need no sound card. Activating the object starts
 * its source and deactivating it stops it. The source also has to outlive a change of the global
 * player.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/audio_player.h"
#include "engine/audio/null_audio_device.h"
#include "engine/audio/wav_bytes.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_types.h"
#include "engine/scene/scenes.h"
#include "support/log_capture.h"

namespace {

using namespace Engine;

class AudioSourceTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("mirou-audio-source-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "audio");
    auto wav = TestSupport::Wav(1, 8000, 8000);  // one second
    std::ofstream(root_ / "audio" / "pop.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), std::streamsize(wav.size()));
    // Plain text under a sound's extension: the file is found, but its content is refused.
    std::ofstream(root_ / "audio" / "broken.wav") << "not a sound";
    Resources::Reset();
    Resources::SetContentRoot(root_);
    SceneTypes::RegisterTypes();
    AudioTypes::RegisterTypes();
    AudioPlayer::SetGlobal(std::make_unique<AudioPlayer>(std::make_unique<NullAudioDevice>()));
  }
  void TearDown() override {
    // Scenes go first, while the player that their sources use still exists.
    Scenes::ResetAll();
    Resources::Reset();
    AudioPlayer::SetGlobal(nullptr);
    std::filesystem::remove_all(root_);
  }
  std::filesystem::path root_;
};

TEST_F(AudioSourceTest, PlaysItsClipWhenEnabledAndStopsWhenDisabled) {
  auto clip = Resources::LoadValue("audio/pop").As<std::shared_ptr<const AudioClip>>();
  ASSERT_TRUE(clip);
  EXPECT_FLOAT_EQ(clip->Length(), 1.0f);

  SceneObject& object = SceneObject::Create("Speaker");
  // Inactive while the component is added, so that the clip is in place before activation starts
  // it. On an active object the source would wake with nothing to play.
  object.SetActive(false);
  auto& source = object.AddComponent<AudioSource>();
  source.clip = clip;
  object.SetActive(true);  // play on awake
  EXPECT_TRUE(source.IsPlaying());
  AudioPlayer::Global().Update(0.5f);
  EXPECT_NEAR(source.Time(), 0.5f, 1e-4);
  // 0.5 + 0.6 passes the end of the one-second clip.
  AudioPlayer::Global().Update(0.6f);
  EXPECT_FALSE(source.IsPlaying());  // a clip that does not loop ends

  source.loop = true;
  source.Play();
  // Longer than the clip, so only a loop can still be playing.
  AudioPlayer::Global().Update(1.5f);
  EXPECT_TRUE(source.IsPlaying());
  object.SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, FollowsAReplacedPlayerAndReportsABrokenClip) {
  SceneObject& object = SceneObject::Create("Speaker");
  auto& source = object.AddComponent<AudioSource>();
  source.clip = Resources::LoadValue("audio/pop").As<std::shared_ptr<const AudioClip>>();
  // Called by hand, as the object was already active when the source was added without a clip.
  source.Play();
  AudioPlayer::SetGlobal(std::make_unique<AudioPlayer>(std::make_unique<NullAudioDevice>()));
  EXPECT_FALSE(source.IsPlaying());  // the old player's voice is gone
  // The source must take a new voice from the new player here; a voice left over from the old one
  // would throw.
  source.Play();
  EXPECT_TRUE(source.IsPlaying());

  TestSupport::ExpectLogError("broken.wav");
  // A clip that cannot be read gives a null value and a logged error with the file's name; no
  // exception reaches the caller.
  EXPECT_TRUE(Resources::LoadValue("audio/broken").IsNull());
}

}  // namespace
