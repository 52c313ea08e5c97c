#pragma once
// Encodes a soft tone as a real Ogg Vorbis file, so that the tests read what an encoder writes.

#include <cstdint>
#include <vector>

namespace TestSupport {

std::vector<std::uint8_t> EncodeVorbis(int channels, int frequency, int samples);

}  // namespace TestSupport
