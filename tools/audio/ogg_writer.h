#pragma once
// Encodes stereo samples as an Ogg Vorbis file, written whole or not at all.

#include <filesystem>

#include "tools/audio/render.h"

namespace Score {

void WriteOgg(const Samples& samples, const std::filesystem::path& file);

}  // namespace Score
