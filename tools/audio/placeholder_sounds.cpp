// Writes short placeholder sounds for the audio container until the rendered scores and effects
// arrive: a soft blip for each effect and a calm two-chord loop for each music track, each with
// its own pitch. Usage: mirou-placeholder-sounds FOLDER sfx:NAME... bgm:NAME...

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

std::vector<std::uint8_t> Wav(const std::vector<float>& samples) {
  std::vector<std::uint8_t> out;
  const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
  for (char c : std::string("RIFF")) out.push_back(static_cast<std::uint8_t>(c));
  PutU32(out, 36 + bytes);
  for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<std::uint8_t>(c));
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, 1);  // mono
  PutU32(out, kRate);
  PutU32(out, kRate * 2);
  PutU16(out, 2);
  PutU16(out, 16);
  for (char c : std::string("data")) out.push_back(static_cast<std::uint8_t>(c));
  PutU32(out, bytes);
  for (float s : samples) {
    const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    PutU16(out, static_cast<std::uint16_t>(v));
  }
  return out;
}

// A stable number from a name, so that every sound keeps its pitch from build to build.
std::uint32_t Hash(const std::string& name) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

float Note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f); }

std::vector<float> Blip(const std::string& name) {
  const float pitch = Note(static_cast<int>(Hash(name) % 12) + 3);
  const int n = kRate * 15 / 100;
  std::vector<float> s(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float envelope = std::min(1.0f, t * 200.0f) * std::exp(-t * 22.0f);
    s[static_cast<std::size_t>(i)] =
        0.35f * envelope * std::sin(2 * std::numbers::pi_v<float> * pitch * t);
  }
  return s;
}

// Two seconds, two chords; starts and ends at silence so that the loop joins without a click.
std::vector<float> Loop(const std::string& name) {
  const int root = static_cast<int>(Hash(name) % 5) - 12;
  const int chords[2][3] = {{0, 4, 7}, {5, 9, 12}};
  const int n = kRate * 2;
  std::vector<float> s(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const int* chord = chords[i < n / 2 ? 0 : 1];
    const float local = std::fmod(t, 1.0f);
    const float envelope = std::min(1.0f, local * 20.0f) * std::min(1.0f, (1.0f - local) * 20.0f);
    float v = 0;
    for (int k = 0; k < 3; ++k)
      v += std::sin(2 * std::numbers::pi_v<float> * Note(root + chord[k]) * t);
    s[static_cast<std::size_t>(i)] = 0.12f * envelope * v;
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: mirou-placeholder-sounds FOLDER sfx:NAME... bgm:NAME...\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool music = arg.rfind("bgm:", 0) == 0;
    if (!music && arg.rfind("sfx:", 0) != 0) {
      std::cerr << "not sfx:NAME or bgm:NAME: " << arg << "\n";
      return 2;
    }
    const std::string name = arg.substr(4);
    const std::vector<std::uint8_t> bytes = Wav(music ? Loop(name) : Blip(name));
    std::ofstream out(folder / (name + ".wav"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::cerr << "could not write " << (folder / (name + ".wav")) << "\n";
      return 1;
    }
  }
  return 0;
}
