/*
 * Forwards sounds to the current AudioManager, looked up again on every call, so no pointer
 * outlives a scene change here.
 */
#include "game/data/game_sound.h"

#include "game/data/audio_manager.h"

namespace Mirou::GameSound {

void PlaySFX(const std::string& name, float volume, float delay, float duration) {
  if (AudioManager* audio = AudioManager::Current()) audio->PlaySFX(name, volume, delay, duration);
}

void PlayMusic(const std::string& name, float volume, bool loop) {
  if (AudioManager* audio = AudioManager::Current()) audio->PlayMusic(name, volume, loop);
}

}  // namespace Mirou::GameSound
