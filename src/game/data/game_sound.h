#pragma once
// The day's sounds go through the scene's audio manager; a scene without one stays silent.

#include <string>

namespace Mirou::GameSound {

void PlaySFX(const std::string& name, float volume, float delay = 0, float duration = 0);
void PlayMusic(const std::string& name, float volume, bool loop);

}  // namespace Mirou::GameSound
