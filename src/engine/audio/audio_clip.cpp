#include "engine/audio/audio_clip.h"

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Engine {

namespace {

std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] | (b[at + 1] << 8);
}
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return U16(b, at) | (U16(b, at + 2) << 16);
}
std::int64_t I64(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::int64_t>(U32(b, at) | (std::uint64_t{U32(b, at + 4)} << 32));
}
bool Tag(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
  std::size_t n = std::strlen(tag);
  return at + n <= b.size() && std::memcmp(b.data() + at, tag, n) == 0;
}

struct Header {
  int channels = 0;
  int frequency = 0;
  std::int64_t samples = 0;
};

// Walks the RIFF chunks for the format and the amount of sound data.
bool ReadWav(std::span<const std::uint8_t> b, Header& h) {
  if (!Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return false;
  std::uint32_t blockAlign = 0;
  std::int64_t dataBytes = -1, factSamples = -1;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    std::size_t size = U32(b, at + 4), body = at + 8;
    if (Tag(b, at, "fmt ") && body + 16 <= b.size()) {
      h.channels = static_cast<int>(U16(b, body + 2));
      h.frequency = static_cast<int>(U32(b, body + 4));
      blockAlign = U16(b, body + 12);
    } else if (Tag(b, at, "fact") && body + 4 <= b.size()) {
      factSamples = U32(b, body);
    } else if (Tag(b, at, "data")) {
      // A file written as a stream may give no true size: take what is there.
      dataBytes = static_cast<std::int64_t>(std::min(size, b.size() - body));
    }
    at = body + size + (size & 1);
  }
  if (h.channels <= 0 || h.frequency <= 0 || blockAlign == 0 || dataBytes < 0) return false;
  // Compressed WAV gives its length in a fact chunk; plain samples fill whole blocks.
  h.samples = factSamples >= 0 ? factSamples : dataBytes / blockAlign;
  return true;
}

// The size of the Ogg page at `at`, or 0 when no well-formed page starts there.
std::size_t OggPageSize(std::span<const std::uint8_t> b, std::size_t at) {
  if (!Tag(b, at, "OggS") || at + 27 > b.size() || b[at + 4] != 0) return 0;
  std::size_t segments = b[at + 26], size = 27 + segments;
  if (at + size > b.size()) return 0;
  for (std::size_t i = 0; i < segments; ++i) size += b[at + 27 + i];
  return at + size <= b.size() ? size : 0;
}

// The identification header sits at the start of the first page; the length is the granule
// position (samples so far) of the stream's last page.
bool ReadOgg(std::span<const std::uint8_t> b, Header& h) {
  if (OggPageSize(b, 0) == 0) return false;
  std::size_t id = 27 + b[26];
  if (id + 16 > b.size() || b[id] != 1 || !Tag(b, id + 1, "vorbis")) return false;
  h.channels = b[id + 11];
  h.frequency = static_cast<int>(U32(b, id + 12));
  std::uint32_t serial = U32(b, 14);
  for (std::size_t at = b.size() >= 27 ? b.size() - 27 : 0;; --at) {
    if (OggPageSize(b, at) != 0 && U32(b, at + 14) == serial && I64(b, at + 6) >= 0) {
      h.samples = I64(b, at + 6);
      break;
    }
    if (at == 0) return false;
  }
  return h.channels > 0 && h.frequency > 0;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::FromBytes(std::string name,
                                                      std::span<const std::uint8_t> bytes) {
  static std::atomic<std::uint64_t> lastSerial{0};
  Header h;
  Format format;
  if (ReadWav(bytes, h)) {
    format = Format::Wav;
  } else if (ReadOgg(bytes, h)) {
    format = Format::OggVorbis;
  } else {
    throw std::invalid_argument("audio clip '" + name + "' is neither WAV nor Ogg Vorbis");
  }
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = std::move(name);
  clip->format_ = format;
  clip->channels_ = h.channels;
  clip->frequency_ = h.frequency;
  clip->samples_ = h.samples;
  clip->length_ = static_cast<float>(static_cast<double>(h.samples) / h.frequency);
  clip->bytes_.assign(bytes.begin(), bytes.end());
  clip->serial_ = ++lastSerial;
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read audio file " + path);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  return FromBytes(std::filesystem::path(path).stem().string(), bytes);
}

}  // namespace Engine
