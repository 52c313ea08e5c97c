#pragma once
// A piece of sound loaded from WAV or Ogg Vorbis bytes: its encoded data and what its headers say
// (length, channels, frequency). Clips are shared; a sound device decodes each one once, on its
// first play, and keeps the decoded samples for as long as the clip lives.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class AudioClip {
 public:
  enum class Format { Wav, OggVorbis };

  // Reads the headers of a WAV or Ogg Vorbis file held in memory. Throws std::invalid_argument,
  // naming the clip, when the bytes are neither or their headers are broken.
  static std::shared_ptr<const AudioClip> FromBytes(std::string name,
                                                    std::span<const std::uint8_t> bytes);
  // Reads a file; the clip is named after the file without folder and extension. Throws
  // std::runtime_error when the file cannot be read.
  static std::shared_ptr<const AudioClip> FromFile(const std::string& path);

  const std::string& Name() const { return name_; }
  Format Encoding() const { return format_; }
  float Length() const { return length_; }  // seconds
  int Channels() const { return channels_; }
  int Frequency() const { return frequency_; }       // samples per second
  std::int64_t Samples() const { return samples_; }  // per channel
  // The file's bytes, for the device to decode.
  std::span<const std::uint8_t> Bytes() const { return bytes_; }
  // Identifies the clip in a device's cache without ordering anything by address.
  std::uint64_t Serial() const { return serial_; }

 private:
  AudioClip() = default;

  std::string name_;
  Format format_ = Format::Wav;
  float length_ = 0;
  int channels_ = 0;
  int frequency_ = 0;
  std::int64_t samples_ = 0;
  std::vector<std::uint8_t> bytes_;
  std::uint64_t serial_ = 0;
};

}  // namespace Engine
