#pragma once
// Builds small sound files in memory for the audio tests.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport {

inline void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
inline void Put(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// 16-bit PCM of a soft tone; `format` other than 1 makes a header that only looks right.
inline std::vector<std::uint8_t> Wav(int channels, int frequency, int samples, int format = 1,
                                     const std::string& extraChunk = "") {
  std::vector<std::uint8_t> data;
  for (int i = 0; i < samples; ++i) {
    auto v = static_cast<std::int16_t>(3000 * std::sin(i * 0.05));
    for (int c = 0; c < channels; ++c) Put(data, static_cast<std::uint16_t>(v), 2);
  }
  std::vector<std::uint8_t> out;
  Put(out, "RIFF");
  Put(out, 0, 4);  // patched below
  Put(out, "WAVE");
  if (!extraChunk.empty()) {
    Put(out, "LIST");
    Put(out, static_cast<std::uint32_t>(extraChunk.size()), 4);
    out.insert(out.end(), extraChunk.begin(), extraChunk.end());
    if (extraChunk.size() % 2) out.push_back(0);
  }
  Put(out, "fmt ");
  Put(out, 16, 4);
  Put(out, static_cast<std::uint32_t>(format), 2);
  Put(out, static_cast<std::uint32_t>(channels), 2);
  Put(out, static_cast<std::uint32_t>(frequency), 4);
  Put(out, static_cast<std::uint32_t>(frequency * channels * 2), 4);
  Put(out, static_cast<std::uint32_t>(channels * 2), 2);
  Put(out, 16, 2);
  Put(out, "data");
  Put(out, static_cast<std::uint32_t>(data.size()), 4);
  out.insert(out.end(), data.begin(), data.end());
  std::uint32_t riff = static_cast<std::uint32_t>(out.size() - 8);
  for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<std::uint8_t>(riff >> (8 * i));
  return out;
}

// One Ogg page; the checksum is left at zero, which a header reader does not need.
inline void OggPage(std::vector<std::uint8_t>& out, std::int64_t granule, std::uint32_t serial,
                    std::uint32_t sequence, const std::vector<std::uint8_t>& packet) {
  Put(out, "OggS");
  out.push_back(0);
  out.push_back(sequence == 0 ? 2 : 0);
  Put(out, static_cast<std::uint32_t>(granule), 4);
  Put(out, static_cast<std::uint32_t>(static_cast<std::uint64_t>(granule) >> 32), 4);
  Put(out, serial, 4);
  Put(out, sequence, 4);
  Put(out, 0, 4);
  out.push_back(1);
  out.push_back(static_cast<std::uint8_t>(packet.size()));
  out.insert(out.end(), packet.begin(), packet.end());
}

// The headers of an Ogg Vorbis stream: identification page, one audio page, a last page.
inline std::vector<std::uint8_t> OggVorbis(int channels, int frequency, std::int64_t samples) {
  std::vector<std::uint8_t> id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0};
  id.push_back(static_cast<std::uint8_t>(channels));
  Put(id, static_cast<std::uint32_t>(frequency), 4);
  Put(id, 0, 4);
  Put(id, 128000, 4);
  Put(id, 0, 4);
  id.push_back(0xb8);
  id.push_back(1);
  std::vector<std::uint8_t> out;
  OggPage(out, 0, 77, 0, id);
  OggPage(out, samples / 2, 77, 1, std::vector<std::uint8_t>(40, 'O'));
  // A page-like run of bytes inside the last packet must not be taken for the last page.
  std::vector<std::uint8_t> last(40, 0);
  last[0] = 'O', last[1] = 'g', last[2] = 'g', last[3] = 'S';
  OggPage(out, samples, 77, 2, last);
  return out;
}

}  // namespace TestSupport
