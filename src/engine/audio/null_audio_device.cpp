/*
 * Keeps the started sounds in a map by id and plays nothing: Start adds an entry, SetGain, Pause
 * and Resume change it, and Stop removes it. Ids not in the map are ignored.
 */
#include "engine/audio/null_audio_device.h"

namespace Engine {

SoundId NullAudioDevice::Start(const std::shared_ptr<const AudioClip>& clip, bool loop,
                               float gain) {
  SoundId id = ++lastId_;
  // Nothing here measures time, so even an unlooped sound stays listed until Stop.
  sounds_.emplace(id, Sound{id, clip, loop, gain, false});
  return id;
}

void NullAudioDevice::SetGain(SoundId sound, float gain) {
  if (auto it = sounds_.find(sound); it != sounds_.end()) it->second.gain = gain;
}

void NullAudioDevice::Pause(SoundId sound) {
  if (auto it = sounds_.find(sound); it != sounds_.end()) it->second.paused = true;
}

void NullAudioDevice::Resume(SoundId sound) {
  if (auto it = sounds_.find(sound); it != sounds_.end()) it->second.paused = false;
}

void NullAudioDevice::Stop(SoundId sound, float) { sounds_.erase(sound); }

std::vector<NullAudioDevice::Sound> NullAudioDevice::Sounds() const {
  std::vector<Sound> out;
  for (const auto& [id, sound] : sounds_) out.push_back(sound);
  return out;
}

const NullAudioDevice::Sound* NullAudioDevice::Find(SoundId sound) const {
  auto it = sounds_.find(sound);
  // Points into the map, so it must not be used after Stop.
  return it == sounds_.end() ? nullptr : &it->second;
}

}  // namespace Engine
