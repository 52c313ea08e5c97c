#pragma once
// Random numbers. Random is the one seedable generator that game code draws from (xorshift128,
// seeded through splitmix64), so the same seed gives the same sequence on every machine;
// SystemRandom is an independent generator object of the same algorithm for code that keeps its
// own stream.

#include <cstdint>

namespace Engine {

struct Vector2;
struct Vector3;
struct Quaternion;
struct Color;

// The four words of an xorshift128 generator; never all zero.
struct RandomState {
  std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  bool operator==(const RandomState&) const = default;

  static RandomState FromSeed(std::uint64_t seed);
  std::uint32_t NextUInt();
  // Uniform in [0, 1]: 23 random bits over 2^23 - 1.
  float NextFloat01Inclusive();
  // Uniform in [0, 1): 53 random bits.
  double NextDouble();
  // Uniform in [0, bound) without modulo bias; bound 0 gives 0.
  std::uint32_t NextBelow(std::uint32_t bound);
};

namespace Random {
// Restarts the sequence from a seed. Before the first call the generator runs from seed 0.
void InitState(int seed);
RandomState GetState();
void SetState(const RandomState& state);  // an all-zero state throws std::invalid_argument
// Back to the state of seed 0.
void Reset();

// An integer in [min, maxExclusive); min when the two are equal. With min > maxExclusive the
// result lies in (maxExclusive, min].
int Range(int min, int maxExclusive);
// A float in [min, maxInclusive] (either order).
float Range(float min, float maxInclusive);
// A float in [0, 1], both ends included.
float value();

// Uniform points inside the unit circle and sphere, on the sphere, and a uniform rotation. The
// vector, rotation and colour forms return the types of vector.h, quaternion.h and color.h.
void insideUnitCircle(float& x, float& y);
void insideUnitSphere(float& x, float& y, float& z);
void onUnitSphere(float& x, float& y, float& z);
void rotation(float& x, float& y, float& z, float& w);
Vector2 insideUnitCircle();
Vector3 insideUnitSphere();
Vector3 onUnitSphere();
Quaternion rotation();
Quaternion rotationUniform();
// A colour drawn uniformly from ranges of hue, saturation, value and alpha (each 0 to 1).
Color ColorHSV();
Color ColorHSV(float hueMin, float hueMax);
Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax);
Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
               float valueMax);
Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
               float valueMax, float alphaMin, float alphaMax);
}  // namespace Random

class SystemRandom {
 public:
  // Without a seed the generator takes one from Random, so it too follows Random's seed.
  SystemRandom();
  explicit SystemRandom(int seed);

  int Next();  // [0, INT32_MAX)
  // [0, maxExclusive); 0 when maxExclusive is 0; throws std::out_of_range when negative.
  int Next(int maxExclusive);
  // [minInclusive, maxExclusive); min when equal; throws std::out_of_range when min > max.
  int Next(int minInclusive, int maxExclusive);
  double NextDouble();  // [0, 1)
  void NextBytes(std::uint8_t* bytes, std::size_t count);

  const RandomState& State() const { return state_; }

 private:
  RandomState state_;
};

}  // namespace Engine
