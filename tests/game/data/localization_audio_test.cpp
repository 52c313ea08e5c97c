// Texts in the player's language, and music and effects under the player's switches.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio_player.h"
#include "engine/audio/null_audio_device.h"
#include "engine/base/culture.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "game/data/audio_manager.h"
#include "game/data/game_data_fixture.h"
#include "game/data/localization.h"
#include "game/data/user_config.h"
#include "support/log_capture.h"

namespace GameDataTesting {
namespace {

using namespace Mirou;
using Texts = Engine::OrderedDictionary<std::string, std::string>;

// Runs the language manager and the audio manager against a started registry and checks what a
// player would read and hear. Languages puts extra text tables into the loaded manager between
// Load and Start, because the start picks the language from the tables it finds. Sound sets a
// global audio player over a null device before a manager is built, then reads the device's list
// of sounds instead of listening. In both, a switch or language is changed through the registry's
// managers and the result is read back from labels, lookups or the device.
class Languages : public GameDataTest {
 protected:
  // Loads the registry and gives its language manager tables beside the English one.
  void LoadWithTables() {
    Load();
    auto* manager =
        Engine::Resources::Load<LocalizeManagerCSO>("data/game/localization/localize_manager");
    auto& tables = MemberOf<Engine::OrderedDictionary<CountryCode, Engine::Ref<LocalizeSO>>>(
        *manager, "_localization");
    tables.Set(CountryCode::vi, &Table({{"loading", "Đang tải"}}));
    tables.Set(CountryCode::ja, &Table({{"loading", "読み込み中"}}));
    // Korean has no "loading" here, which is the gap the label test looks up: the call logs an
    // error and returns "Loading", not the key.
    tables.Set(CountryCode::ko, &Table({{"closing-time", "마감 시간!"}}));
  }
  // Builds a table as an asset of its own and fills its protected texts by their reflected name.
  // An empty list gives an empty table, to be filled later.
  static LocalizeSO& Table(std::initializer_list<std::pair<const std::string, std::string>> texts) {
    LocalizeSO& table = Engine::Resources::Create<LocalizeSO>();
    MemberOf<Texts>(table, "_value") = Texts(texts);
    return table;
  }
  // Like Restart, but with a step between load and start: content brings the manager back without
  // the added tables, so they must go in again before Start. Stop comes first because it writes
  // the chosen language to the file, and the pointer is cleared because Unload ends the run it
  // belonged to.
  void RestartWithTables() {
    Stop();
    Frame();
    Engine::Resources::Unload();
    universe = nullptr;
    LoadWithTables();
    Start();
  }
};

TEST_F(Languages, TheFirstStartFollowsTheDeviceAndLaterStartsTheSavedLanguage) {
  // Set before the start, since a start without a save takes the language from the device.
  Engine::CultureInfo::SetCurrent("vi-VN");
  LoadWithTables();
  Start();
  EXPECT_EQ(universe->LocalizeManager()->CurrentCountry, CountryCode::vi);
  EXPECT_EQ(LocalizeManagerExtensions::GetLocalizeValue("loading"), "Đang tải");
  // The device still says vi-VN, so Japanese after the restart can only have come from the file.
  universe->LocalizeManager()->SetLocalize(CountryCode::ja);
  RestartWithTables();
  EXPECT_EQ(universe->LocalizeManager()->CurrentCountry, CountryCode::ja);
  // The list keeps the order of insertion: English from content, then the three in the order
  // LoadWithTables sets them.
  EXPECT_EQ(universe->LocalizeManager()->GetLocalizes(),
            (std::vector<CountryCode>{CountryCode::en, CountryCode::vi, CountryCode::ja,
                                      CountryCode::ko}));

  // A device language without a table starts in English.
  Stop();
  // Removed after Stop, which writes the file. With it gone the next start counts as a first one
  // and asks the device again; otherwise the saved Japanese would win.
  std::filesystem::remove(SavePath());
  Engine::CultureInfo::SetCurrent("th-TH");
  RestartWithTables();
  EXPECT_EQ(universe->LocalizeManager()->CurrentCountry, CountryCode::en);
}

TEST_F(Languages, TheDevicesLanguageByItsTwoLetterName) {
  Start();
  // zh-TW and zh-CN share their two letters but give tw and en, so the region counts there. Only
  // the English table is loaded, yet ja and ar come back: GetCurrentCountryCode maps the culture
  // without asking whether a table exists. French has no code in this mapping and falls to
  // English.
  const std::pair<const char*, CountryCode> cases[] = {
      {"vi-VN", CountryCode::vi}, {"zh-TW", CountryCode::tw}, {"zh-CN", CountryCode::en},
      {"fr-FR", CountryCode::en}, {"ja-JP", CountryCode::ja}, {"ar-SA", CountryCode::ar}};
  for (auto [culture, code] : cases) {
    Engine::CultureInfo::SetCurrent(culture);
    EXPECT_EQ(universe->LocalizeManager()->GetCurrentCountryCode(), code) << culture;
  }
  EXPECT_EQ(LocalizeManagerExtensions::GetCountryName(static_cast<CountryCode>(12)), "Unknown");
  EXPECT_EQ(LocalizeManagerExtensions::GetCountryName(CountryCode::tw), "Chinese");
}

TEST_F(Languages, LabelsFollowALanguageChangeAndAMissingTextFallsBack) {
  LoadWithTables();
  Start();
  Engine::SceneObject& object = Engine::SceneObject::Create("Title");
  auto& label = object.AddComponent<Engine::Label>();
  auto& item = object.AddComponent<LocalizeItem>();
  item.key = "closing-time";
  item.OnValidate();
  // A child left under the label from before; the first frame must clear it away.
  Engine::SceneObject::Create("Old").GetTransform().SetParent(&object.GetTransform(), false);
  Frame();
  EXPECT_EQ(label.text(), "Closing time!");
  EXPECT_EQ(object.GetTransform().childCount(), 0);

  int changes = 0;
  LocalizeManagerExtensions::OnLanguageChanged().Add([&] { ++changes; });
  universe->LocalizeManager()->SetLocalize(CountryCode::ko);
  EXPECT_EQ(changes, 1);
  // No frame runs between SetLocalize and this check, so the label has to change within the call
  // itself.
  EXPECT_EQ(label.text(), "마감 시간!");

  // Two depths of fallback: a text missing in Korean still gives "Loading", while a key that no
  // table holds gives the key itself. Each lookup logs an error, announced beforehand so that the
  // log capture accepts it.
  TestSupport::ExpectLogError("No text \"loading\" in the table of Korean");
  EXPECT_EQ(LocalizeManagerExtensions::GetLocalizeValue("loading"), "Loading");
  TestSupport::ExpectLogError("No text \"no-such-key\"");
  EXPECT_EQ(LocalizeManagerExtensions::GetLocalizeValue("no-such-key"), "no-such-key");
  // The listener holds a reference to the local counter, so it must be gone before the test
  // returns.
  LocalizeManagerExtensions::OnLanguageChanged().Clear();
}

TEST_F(Languages, TheCheckReportsAMissingTextAndOtherPlaceholders) {
  LoadWithTables();
  Start();
  auto& tables = MemberOf<Engine::OrderedDictionary<CountryCode, Engine::Ref<LocalizeSO>>>(
      *universe->LocalizeManager(), "_localization");
  LocalizeSO* english = universe->LocalizeManager()->Table(CountryCode::en);
  // Starting from the full English texts leaves the three edits below as the only differences that
  // the check can find.
  Texts full = english->Values();
  full.Set("goal-money", "{0} coins");         // the same placeholder: fine
  full.Set("recipe-perfect", "{1} is right");  // another one
  full.Remove("loading");
  LocalizeSO& es = Table({});
  MemberOf<Texts>(es, "_value") = full;
  // Leaves just English and Spanish to compare; the short tables from LoadWithTables lack most
  // texts and would log errors of their own. The English table was fetched above, before the
  // dictionary is emptied.
  tables = {};
  tables.Set(CountryCode::en, english);
  tables.Set(CountryCode::es, &es);
  TestSupport::ExpectLogError("\"recipe-perfect\" has other placeholders");
  TestSupport::ExpectLogError("no text \"loading\"");
  universe->LocalizeManager()->OnValidate();
}

class Sound : public GameDataTest {
 protected:
  void SetUp() override {
    GameDataTest::SetUp();
    auto device = std::make_unique<Engine::NullAudioDevice>();
    // The player takes ownership of the device in the next line, so the plain pointer is taken
    // first. It stays valid until TearDown replaces the global player.
    this->device = device.get();
    Engine::AudioPlayer::SetGlobal(std::make_unique<Engine::AudioPlayer>(std::move(device)));
  }
  void TearDown() override {
    // The registry stops first, while there is still a player for anything that touches sound on
    // the way down.
    GameDataTest::TearDown();
    Engine::AudioPlayer::SetGlobal(nullptr);
  }
  // The scene's audio manager with its music and effects sources; its start plays home music.
  AudioManager& MakeManager() {
    Engine::SceneObject& object = Engine::SceneObject::Create("Audio");
    // Held inactive until the sources and the container are set, so that the manager does not wake
    // without them.
    object.SetActive(false);
    auto& music = object.AddComponent<Engine::AudioSource>();
    music.music = true;
    music.playOnAwake = false;
    auto& sfx = object.AddComponent<Engine::AudioSource>();
    sfx.playOnAwake = false;
    auto& manager = object.AddComponent<AudioManager>();
    SetMember(manager, "_audioContainer",
              Engine::Resources::Load<AudioContainerSO>("data/game/audio_container"));
    SetMember(manager, "_music", &music);
    SetMember(manager, "_sfx", &sfx);
    object.SetActive(true);
    Frame();
    return manager;
  }
  // What the device plays, by clip name, with its gain.
  std::vector<std::pair<std::string, float>> Heard() const {
    // Paused sounds are left out, but a sound at gain 0 is kept. That is how a test tells silent
    // music from stopped music.
    std::vector<std::pair<std::string, float>> heard;
    for (const auto& sound : device->Sounds())
      if (!sound.paused) heard.emplace_back(sound.clip->Name(), sound.gain);
    return heard;
  }
  Engine::NullAudioDevice* device = nullptr;
};

TEST_F(Sound, TheContainerHoldsEveryNameTheGamePlays) {
  const auto* container = Engine::Resources::Load<AudioContainerSO>("data/game/audio_container");
  ASSERT_TRUE(container);
  for (const char* name :
       {"sfx-btn-click", "sfx-btn-startday", "sfx-pay", "sfx-tip", "sfx-drink",
        "sfx-customer-drink", "sfx-balloon", "sfx-timeout", "sfx-GetStar1", "sfx-status-happy-0",
        "sfx-status-like-0", "sfx-status-dislike-0", "sfx-status-puke-0", "sfx-status-angry-0",
        "sfx_endday_0", "sfx_endday_1", "Sfx_upgrade", "complete", "drop_topping"})
    EXPECT_TRUE(container->GetSFX(name)) << name;
  for (const char* name : {"sfx_bgm_home_1", "sfx_bgm_home_2", "sfx_bgm_play_1"})
    EXPECT_TRUE(container->GetBGM(name)) << name;
  // Music and effects are looked up apart: a music name is not found among the effects.
  EXPECT_FALSE(container->GetSFX("sfx_bgm_home_1"));
}

TEST_F(Sound, MusicStartsOnceAndASwitchedOnTrackIsHeard) {
  Start();
  AudioManager& audio = MakeManager();
  ASSERT_EQ(Heard().size(), 1u);
  // The start picks one of two home tracks, so the name is read rather than assumed.
  const std::string home = Heard()[0].first;
  EXPECT_TRUE(home == "sfx_bgm_home_1" || home == "sfx_bgm_home_2") << home;
  EXPECT_FLOAT_EQ(Heard()[0].second, 0.6f);
  const auto id = device->Sounds()[0].id;
  // Asks for the playing track at volume 1; the request is ignored whole, so the gain stays 0.6
  // too.
  audio.PlayMusic(home, 1, false);
  ASSERT_EQ(device->Sounds().size(), 1u);
  EXPECT_EQ(device->Sounds()[0].id, id);  // the same track is not started again
  EXPECT_FLOAT_EQ(Heard()[0].second, 0.6f);

  UserConfigManagerCSO& settings = *universe->UserConfigManager();
  // The setting flips first, then the audio manager applies it to the playing source; neither call
  // does the other's work.
  settings.ChangeMusic();
  audio.ChangeMusic();
  EXPECT_TRUE(Heard().empty());
  settings.ChangeMusic();
  audio.ChangeMusic();
  ASSERT_EQ(Heard().size(), 1u);
  EXPECT_EQ(Heard()[0].first, home);
}

TEST_F(Sound, MusicOffAtTheStartThenOnMakesTheCurrentTrackHeard) {
  Start();
  universe->UserConfigManager()->HasMusic = false;
  AudioManager& audio = MakeManager();
  ASSERT_EQ(Heard().size(), 1u);
  EXPECT_EQ(Heard()[0].second, 0);  // started silently
  universe->UserConfigManager()->ChangeMusic();
  audio.ChangeMusic();
  ASSERT_EQ(Heard().size(), 1u);
  EXPECT_FLOAT_EQ(Heard()[0].second, 0.6f);
  // A new track takes the place of the old one, so one sound is still heard, now at the volume
  // asked for.
  audio.PlayMusic("sfx_bgm_play_1", 0.8f, true);
  ASSERT_EQ(Heard().size(), 1u);
  EXPECT_EQ(Heard()[0], (std::pair<std::string, float>{"sfx_bgm_play_1", 0.8f}));
}

TEST_F(Sound, EffectsWaitTheirDelayInGameTimeAndObeyTheSoundSwitch) {
  Start();
  AudioManager& audio = MakeManager();
  auto playing = [&](const std::string& name) {
    for (const auto& [clip, gain] : Heard())
      if (clip == name) return true;
    return false;
  };
  audio.PlaySFX("no-such-sound", 1, 0, 0);
  Frame(0.05f);
  EXPECT_EQ(Heard().size(), 1u);  // the music alone

  // The third number is the delay in seconds and the last the time after which effects are cut,
  // where 0 means no cut.
  audio.PlaySFX("sfx-pay", 1, 0.5f, 0);
  Frame(0.3f);
  Engine::Time::SetTimeScale(0);
  // Three seconds of frames go by, far beyond the delay, but none of it is game time.
  for (int i = 0; i < 10; ++i) Frame(0.3f);
  EXPECT_FALSE(playing("sfx-pay"));
  Engine::Time::SetTimeScale(1);
  // Counts from the 0.3 s played before the hold. The limit of 1 ends the loop if the effect never
  // comes, and the small margin below allows for rounding in the sum of steps.
  float waited = 0.3f;
  while (!playing("sfx-pay") && waited < 1) {
    Frame(0.05f);
    waited += 0.05f;
  }
  EXPECT_TRUE(playing("sfx-pay"));
  EXPECT_GE(waited, 0.5f - 1e-4f);
  EXPECT_LT(waited, 1.0f);

  // A two-second clip cut after 0.3 s, with every other effect.
  audio.PlaySFX(audio.CurrentBGM(), 1, 0, 0.3f);
  Frame(0.05f);
  Frame(0.05f);
  EXPECT_EQ(Heard().size(), 3u);  // the music, the earlier effect and this one
  // One second is past the cut but short of the clip's own two, so the silence comes from the cut.
  for (int i = 0; i < 10; ++i) Frame(0.1f);
  EXPECT_EQ(Heard().size(), 1u);  // the cut stops both effects

  // Flipping the setting is enough here: PlaySFX looks at it on each request.
  universe->UserConfigManager()->ChangeSound();
  audio.PlaySFX("sfx-pay", 1, 0, 0);
  Frame(0.05f);
  EXPECT_FALSE(playing("sfx-pay"));
}

}  // namespace
}  // namespace GameDataTesting
