/*
 * Steps a four-word xorshift state and shapes its 32-bit outputs into floats, bounded integers,
 * points, rotations and colours. The functions of Random share the single state in Global, so a
 * draw by one caller moves the sequence for the next, while SystemRandom steps a state of its own.
 * Global takes no lock, so use from several threads needs ordering from outside. How many draws a
 * function makes, and in which order, is part of its result: changing either alters what follows
 * for a given seed.
 */
#include "engine/base/random.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/base/color.h"
#include "engine/base/quaternion.h"
#include "engine/base/vector.h"

namespace Engine {

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

// Moves x on by a fixed step and returns a scrambled copy, so repeated calls on the same variable
// give a sequence. Neighbouring seeds come out far apart.
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

RandomState& Global() {
  static RandomState state = RandomState::FromSeed(0);
  return state;
}

}  // namespace

RandomState RandomState::FromSeed(std::uint64_t seed) {
  RandomState s;
  std::uint64_t x = seed;
  std::uint64_t a = SplitMix(x);
  std::uint64_t b = SplitMix(x);
  s.s0 = std::uint32_t(a);
  s.s1 = std::uint32_t(a >> 32);
  s.s2 = std::uint32_t(b);
  s.s3 = std::uint32_t(b >> 32);
  if ((s.s0 | s.s1 | s.s2 | s.s3) == 0) s.s0 = 1;  // xorshift never leaves the zero state
  return s;
}

// Mixes the oldest word with the newest, shifts the others down and returns the new s3. From (1,
// 0, 0, 0), t is 2049 and the result is 2049 ^ 8 = 2057.
std::uint32_t RandomState::NextUInt() {
  std::uint32_t t = s0 ^ (s0 << 11);
  s0 = s1;
  s1 = s2;
  s2 = s3;
  s3 = s3 ^ (s3 >> 19) ^ t ^ (t >> 8);
  return s3;
}

float RandomState::NextFloat01Inclusive() {
  // Both numbers fit a float exactly, so the largest draw divides to exactly 1.
  return float(NextUInt() & 0x7FFFFFu) / float(0x7FFFFFu);
}

double RandomState::NextDouble() {
  std::uint64_t high = NextUInt() >> 5;  // 27 bits
  std::uint64_t low = NextUInt() >> 6;   // 26 bits
  // The 53 bits fill a double's precision, and dividing by 2^53 keeps the largest value just below
  // 1.
  return double((high << 26) | low) / 9007199254740992.0;
}

std::uint32_t RandomState::NextBelow(std::uint32_t bound) {
  if (bound == 0) return 0;
  // Reject the top sliver of values that would favour small results.
  std::uint32_t limit =
      std::numeric_limits<std::uint32_t>::max() - std::numeric_limits<std::uint32_t>::max() % bound;
  // The limit is a multiple of bound, so each remainder is equally likely. For bound 10 it is
  // 4294967290, and the six values from there up are drawn again. More than half of all values
  // pass, so the loop ends quickly, but the number of draws can vary.
  for (;;) {
    std::uint32_t r = NextUInt();
    if (r < limit) return r % bound;
  }
}

namespace Random {

void InitState(int seed) { Global() = RandomState::FromSeed(std::uint64_t(std::int64_t(seed))); }

RandomState GetState() { return Global(); }

void SetState(const RandomState& state) {
  // From an all-zero state NextUInt would return 0 for ever.
  if ((state.s0 | state.s1 | state.s2 | state.s3) == 0)
    throw std::invalid_argument("a random state cannot be all zero");
  Global() = state;
}

void Reset() { InitState(0); }

int Range(int min, int maxExclusive) {
  // Equal bounds return without a draw, so the sequence does not move.
  if (min == maxExclusive) return min;
  if (min < maxExclusive) {
    // The difference is taken in 64 bits because it can exceed an int; the widest, INT_MIN to
    // INT_MAX, is 4294967295 and still fits the unsigned span.
    auto span = std::uint32_t(std::int64_t(maxExclusive) - min);
    return int(std::int64_t(min) + Global().NextBelow(span));
  }
  // Reversed bounds count down from min: Range(5, 2) has span 3 and gives 5, 4 or 3.
  auto span = std::uint32_t(std::int64_t(min) - maxExclusive);
  return int(std::int64_t(min) - Global().NextBelow(span));
}

float Range(float min, float maxInclusive) {
  // Draws once even when both ends are equal, unlike the integer form.
  float t = Global().NextFloat01Inclusive();
  return min + (maxInclusive - min) * t;
}

float value() { return Global().NextFloat01Inclusive(); }

void insideUnitCircle(float& x, float& y) {
  // A square root of the radius keeps the points uniform over the area.
  float angle = value() * kTwoPi;
  // A draw of 0.25 gives radius 0.5, the circle that holds a quarter of the area.
  float radius = std::sqrt(value());
  x = radius * std::cos(angle);
  y = radius * std::sin(angle);
}

void onUnitSphere(float& x, float& y, float& z) {
  // Bands of equal height on a sphere have equal area, so a uniform height gives uniform points.
  float height = value() * 2.0f - 1.0f;
  float angle = value() * kTwoPi;
  float ring = std::sqrt(std::max(0.0f, 1.0f - height * height));
  x = ring * std::cos(angle);
  y = ring * std::sin(angle);
  z = height;
}

void insideUnitSphere(float& x, float& y, float& z) {
  onUnitSphere(x, y, z);
  // Volume grows with the cube of the radius: a draw of 0.125 gives 0.5, the ball that holds an
  // eighth of the volume.
  float radius = std::cbrt(value());
  x *= radius;
  y *= radius;
  z *= radius;
}

void rotation(float& x, float& y, float& z, float& w) {
  // Uniform over all rotations: three uniform numbers mapped onto the unit 4-sphere.
  float u1 = value(), u2 = value() * kTwoPi, u3 = value() * kTwoPi;
  // The squares of a and b add up to 1, so the result has unit length without normalising: u1 =
  // 0.36 gives 0.8 and 0.6.
  float a = std::sqrt(std::max(0.0f, 1.0f - u1));
  float b = std::sqrt(u1);
  x = a * std::sin(u2);
  y = a * std::cos(u2);
  z = b * std::sin(u3);
  w = b * std::cos(u3);
}

Vector2 insideUnitCircle() {
  Vector2 v;
  insideUnitCircle(v.x, v.y);
  return v;
}
Vector3 insideUnitSphere() {
  Vector3 v;
  insideUnitSphere(v.x, v.y, v.z);
  return v;
}
Vector3 onUnitSphere() {
  Vector3 v;
  onUnitSphere(v.x, v.y, v.z);
  return v;
}
Quaternion rotation() {
  Quaternion q;
  rotation(q.x, q.y, q.z, q.w);
  return q;
}
Quaternion rotationUniform() { return rotation(); }

// The shorter forms fix alpha at 1 through the range 1 to 1, which still draws, so each form uses
// four numbers.
Color ColorHSV() { return ColorHSV(0, 1, 0, 1, 0, 1, 1, 1); }
Color ColorHSV(float hueMin, float hueMax) { return ColorHSV(hueMin, hueMax, 0, 1, 0, 1, 1, 1); }
Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax) {
  return ColorHSV(hueMin, hueMax, saturationMin, saturationMax, 0, 1, 1, 1);
}
Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
               float valueMax) {
  return ColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax, 1, 1);
}
Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
               float valueMax, float alphaMin, float alphaMax) {
  // Draws in a fixed order (hue, saturation, value, alpha), so a seed gives the same colours.
  float h = Range(hueMin, hueMax);
  float s = Range(saturationMin, saturationMax);
  float v = Range(valueMin, valueMax);
  Color color = Color::HSVToRGB(h, s, v, true);
  color.a = Range(alphaMin, alphaMax);
  return color;
}

}  // namespace Random

SystemRandom::SystemRandom() {
  // Takes two draws from Random's state, so creating a generator this way shifts what Random gives
  // next.
  std::uint64_t seed = (std::uint64_t(Global().NextUInt()) << 32) | Global().NextUInt();
  state_ = RandomState::FromSeed(seed);
}

// The seed is mixed with a constant so that SystemRandom(n) does not repeat the stream of
// Random::InitState(n), which would correlate two generators that code seeds alike.
SystemRandom::SystemRandom(int seed)
    : state_(RandomState::FromSeed(std::uint64_t(std::int64_t(seed)) ^ 0x5157'7E11'0000'0000ull)) {}

int SystemRandom::Next() { return int(state_.NextBelow(std::uint32_t(INT32_MAX))); }

int SystemRandom::Next(int maxExclusive) {
  // Checked before the cast below, which would turn -1 into the bound 4294967295.
  if (maxExclusive < 0) throw std::out_of_range("the upper bound must not be negative");
  return int(state_.NextBelow(std::uint32_t(maxExclusive)));
}

int SystemRandom::Next(int minInclusive, int maxExclusive) {
  if (minInclusive > maxExclusive) throw std::out_of_range("the lower bound exceeds the upper");
  auto span = std::uint32_t(std::int64_t(maxExclusive) - minInclusive);
  return int(std::int64_t(minInclusive) + state_.NextBelow(span));
}

double SystemRandom::NextDouble() { return state_.NextDouble(); }

void SystemRandom::NextBytes(std::uint8_t* bytes, std::size_t count) {
  // Each byte is the top eight bits of a draw of its own, so count bytes advance the state count
  // times.
  for (std::size_t i = 0; i < count; ++i) bytes[i] = std::uint8_t(state_.NextUInt() >> 24);
}

}  // namespace Engine
