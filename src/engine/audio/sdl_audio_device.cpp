// The sound card through SDL_mixer. Every sound is a decoded chunk on a mixer channel; looped
// chunks repeat sample-exactly, and a stop fades the channel out so that it does not click.

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/null_audio_device.h"

namespace Engine {

namespace {

class SdlAudioDevice final : public AudioDevice {
 public:
  SdlAudioDevice(int voices, AudioLog log) : log_(std::move(log)) {
    channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(voices)));
  }

  ~SdlAudioDevice() override {
    Mix_HaltChannel(-1);
    for (auto& [serial, entry] : chunks_) Mix_FreeChunk(entry.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Silent() const override { return false; }

  SoundId Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain) override {
    Mix_Chunk* chunk = Decode(clip);
    if (!chunk) return 0;
    int channel = FreeChannel();
    if (channel < 0) return 0;  // all voices busy: this one stays silent
    // The volume is set before the channel starts, so that no buffer is mixed at the old one.
    Mix_Volume(channel, Volume(gain));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    c.sound = ++lastId_;
    c.clip = clip;
    return c.sound;
  }

  void SetGain(SoundId sound, float gain) override {
    if (int ch = Find(sound); ch >= 0) Mix_Volume(ch, Volume(gain));
  }
  void Pause(SoundId sound) override {
    if (int ch = Find(sound); ch >= 0) Mix_Pause(ch);
  }
  void Resume(SoundId sound) override {
    if (int ch = Find(sound); ch >= 0) Mix_Resume(ch);
  }
  void Stop(SoundId sound, float fade) override {
    int ch = Find(sound);
    if (ch < 0) return;
    int ms = static_cast<int>(std::lround(fade * 1000.0f));
    if (ms > 0 && !Mix_Paused(ch)) {
      Mix_FadeOutChannel(ch, ms);
    } else {
      Mix_HaltChannel(ch);
    }
    channels_[static_cast<std::size_t>(ch)].sound = 0;  // the id is dead even while it fades
  }

 private:
  struct Channel {
    SoundId sound = 0;
    // Keeps the clip, and so its chunk, alive while the channel may still be mixing it.
    std::shared_ptr<const AudioClip> clip;
  };
  struct Entry {
    std::weak_ptr<const AudioClip> clip;
    Mix_Chunk* chunk = nullptr;  // null when the clip could not be decoded
  };

  static int Volume(float gain) {
    float v = std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME;
    return static_cast<int>(std::lround(v));
  }

  int Find(SoundId sound) const {
    if (sound == 0) return -1;
    for (std::size_t i = 0; i < channels_.size(); ++i) {
      if (channels_[i].sound == sound) return Mix_Playing(static_cast<int>(i)) ? int(i) : -1;
    }
    return -1;
  }

  int FreeChannel() {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
      if (!Mix_Playing(static_cast<int>(i))) {
        channels_[i] = Channel{};
        return static_cast<int>(i);
      }
    }
    return -1;
  }

  // Each clip is decoded once, on its first play, into the device's own sample format.
  Mix_Chunk* Decode(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip) return nullptr;
    auto it = chunks_.find(clip->Serial());
    if (it != chunks_.end()) return it->second.chunk;
    DropDeadChunks();
    auto bytes = clip->Bytes();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) Log("audio: cannot decode clip '" + clip->Name() + "': " + Mix_GetError());
    chunks_.emplace(clip->Serial(), Entry{clip, chunk});
    return chunk;
  }

  // Frees the chunks of clips that nobody holds and no channel plays.
  void DropDeadChunks() {
    for (auto it = chunks_.begin(); it != chunks_.end();) {
      if (it->second.clip.expired()) {
        Mix_FreeChunk(it->second.chunk);
        it = chunks_.erase(it);
      } else {
        ++it;
      }
    }
  }

  void Log(const std::string& line) const {
    if (log_) log_(line);
  }

  AudioLog log_;
  std::vector<Channel> channels_;
  std::unordered_map<std::uint64_t, Entry> chunks_;
  SoundId lastId_ = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice(const AudioDeviceOptions& options,
                                             const AudioLog& log) {
  AudioLog out = log ? log : AudioLog([](std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  });
  auto fail = [&](const char* step) -> std::unique_ptr<AudioDevice> {
    out(std::string("audio: no sound device (") + step + ": " + SDL_GetError() +
        "); playing silently");
    return std::make_unique<NullAudioDevice>();
  };
  if (!options.driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, options.driver.c_str());
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("SDL audio");
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(options.frequency, MIX_DEFAULT_FORMAT, options.channels,
                    options.bufferSamples) != 0) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return fail("mixer");
  }
  return std::make_unique<SdlAudioDevice>(options.voices, std::move(out));
}

}  // namespace Engine
