/*
 * Forwards the game's audio calls to one shared voice core, which holds the device and the volume
 * and mute of each group. Voices are created with that same core, Update passes it the frame time,
 * and a group change is stored there before RefreshAll runs.
 */
#include "engine/audio/audio_player.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/null_audio_device.h"
#include "engine/audio/voice_core.h"

namespace Engine {

namespace {
std::unique_ptr<AudioPlayer>& GlobalSlot() {
  static std::unique_ptr<AudioPlayer> player;
  return player;
}
}  // namespace

AudioPlayer::AudioPlayer(std::unique_ptr<AudioDevice> device) {
  if (!device) throw std::invalid_argument("an audio player needs a device");
  core_ = std::make_shared<Voice::Core>(std::move(device));
}

AudioPlayer::~AudioPlayer() = default;

Voice AudioPlayer::CreateVoice(AudioGroup group) { return Voice(core_, core_->Add(group)); }

void AudioPlayer::Update(float seconds) { core_->Update(seconds); }

void AudioPlayer::SetGroupMuted(AudioGroup group, bool muted) {
  core_->groups[static_cast<int>(group)].muted = muted;
  core_->RefreshAll();
}

bool AudioPlayer::GroupMuted(AudioGroup group) const {
  return core_->groups[static_cast<int>(group)].muted;
}

void AudioPlayer::SetGroupVolume(AudioGroup group, float volume) {
  // Out-of-range input is stored clamped: 1.5 becomes 1 and -0.2 becomes 0.
  core_->groups[static_cast<int>(group)].volume = std::clamp(volume, 0.0f, 1.0f);
  core_->RefreshAll();
}

float AudioPlayer::GroupVolume(AudioGroup group) const {
  return core_->groups[static_cast<int>(group)].volume;
}

AudioDevice& AudioPlayer::Device() { return *core_->device; }

AudioPlayer& AudioPlayer::Global() {
  auto& slot = GlobalSlot();
  // Also runs after SetGlobal(nullptr) has emptied the slot. Replacing the player destroys the old
  // one, so references returned earlier must not be kept.
  if (!slot) slot = std::make_unique<AudioPlayer>(std::make_unique<NullAudioDevice>());
  return *slot;
}

void AudioPlayer::SetGlobal(std::unique_ptr<AudioPlayer> player) {
  GlobalSlot() = std::move(player);
}

}  // namespace Engine
