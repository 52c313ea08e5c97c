/*
 * Gives the player's settings their starting values, stores and restores them, and registers them
 * for reflection. Saving and loading use the same string keys, so a key changed in one must change
 * in the other. A new name set through SetUsername is cut by UTF-16 units, although the text is
 * held as UTF-8 bytes.
 */
#include "game/data/user_config.h"

#include "engine/reflect/type_builder.h"

namespace Mirou {

namespace {

// The byte length of the first `units` UTF-16 units of a UTF-8 text; a character outside the
// basic plane counts two and is kept whole or not at all.
std::size_t Utf16Prefix(const std::string& text, std::size_t units) {
  std::size_t at = 0, counted = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte gives the character's length in UTF-8; only a four-byte character needs two
    // UTF-16 units.
    const std::size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::size_t weight = bytes == 4 ? 2 : 1;
    // Testing before adding keeps a character whole: with 12 units allowed and 11 counted, an
    // emoji of weight 2 is left out and the prefix ends after 11 units.
    if (counted + weight > units) break;
    counted += weight;
    at += bytes;
  }
  // A text that breaks off inside its last character can carry the position past the end, so the
  // result is held to the text's size.
  return std::min(at, text.size());
}

}  // namespace

void UserConfigManagerCSO::SetUsername(const std::string& username) {
  Username = username.substr(0, Utf16Prefix(username, 12));
}

void UserConfigManagerCSO::WakeUp() {
  ComposedSO::WakeUp();
  HasSound = true;
  HasMusic = true;
  HasVibration = true;
  LastLoginToday = Engine::DateTime::Now();
  Username = "#PlayerName";
}

void UserConfigManagerCSO::SavePersistentData(Lumora::Core::Data::PersistentData& data) {
  ComposedSO::SavePersistentData(data);
  data.Set("HasSound", HasSound);
  data.Set("HasMusic", HasMusic);
  data.Set("HasVibration", HasVibration);
  data.Set("LastLogin", LastLoginToday);
  data.Set("Username", Username);
}

void UserConfigManagerCSO::LoadPersistentData(Lumora::Core::Data::PersistentData& data) {
  ComposedSO::LoadPersistentData(data);
  // A key absent from the data leaves its switch on.
  HasSound = data.Get<bool>("HasSound", true);
  HasMusic = data.Get<bool>("HasMusic", true);
  HasVibration = data.Get<bool>("HasVibration", true);
  LastLoginToday = data.Get<Engine::DateTime>("LastLogin", Engine::DateTime::Now());
  Username = data.Get<std::string>("Username", "#00000000");
}

void UserConfigManagerCSO::Describe(Engine::TypeBuilder<UserConfigManagerCSO>& type) {
  using U = UserConfigManagerCSO;
  type.Base<ComposedSO>()
      .Constructor<>()
      .Field("HasSound", &U::HasSound)
      .Field("HasMusic", &U::HasMusic)
      .Field("HasVibration", &U::HasVibration)
      .Field("LastLoginToday", &U::LastLoginToday)
      .Field("Username", &U::Username)
      .Method("ChangeSound", &U::ChangeSound)
      .Method("ChangeMusic", &U::ChangeMusic)
      .Method("ChangeVibration", &U::ChangeVibration)
      .Method("SetLastLoginToday", &U::SetLastLoginToday)
      .Method("SetUsername", &U::SetUsername);
}

void GameConfigSO::Describe(Engine::TypeBuilder<GameConfigSO>& type) {
  type.Base<Engine::DataAsset>().Constructor<>().Field("GameSpeed", &GameConfigSO::GameSpeed);
}

}  // namespace Mirou
