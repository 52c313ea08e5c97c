#pragma once
// Plays a score on the General MIDI sound font and gives its samples: stereo floats at 44.1 kHz.
// A looping score is exactly as long as its notes, with the ring-out of its end laid over its
// start, so that it joins itself without a gap or a click; an effect rings out for its tail and
// fades at the very end. Either is levelled so that its loudest sample is the score's peak.

#include <filesystem>
#include <vector>

#include "tools/audio/score.h"

namespace Score {

inline constexpr int kSampleRate = 44100;

struct Samples {
  std::vector<float> interleaved;  // left, right, left, right...
  std::size_t Frames() const { return interleaved.size() / 2; }
};

Samples Render(const Sheet& sheet, const std::filesystem::path& soundFont);

}  // namespace Score
