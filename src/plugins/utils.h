#pragma once
// The plugin library's small helpers: bounds tests, random picks and a clamped Gaussian, list
// resizing, child removal, waiting on several routines, angles, short number texts, byte order,
// and two look-ups on the web (the time from a web site's date header, and the device's place).

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/random.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_of.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "plugins/ip_and_location_data.h"

namespace Engine {
class Transform;
}

namespace Tarnel::Utils {

inline const std::array<std::pair<std::int64_t, const char*>, 4> abbreviations{{
    {1000000000000, "T"},
    {1000000000, "B"},
    {1000000, "M"},
    {1000, "K"},
}};
inline const std::array<const char*, 10> suffixes{"",   "K",  "M",  "B",  "T",
                                                  "AA", "BB", "CC", "DD", "EE"};

// Results of the two web look-ups; the time is the earliest date until one succeeds.
inline Engine::DateTime internetTimeResult = Engine::DateTime::MinValue;
inline std::shared_ptr<IpAndLocationData> ipAndLocationResult;

// Settings: where the look-ups go, as "https://host" (a path is not needed). Empty sends nothing.
// The time is asked over HTTPS only: a bare host name gets "https://", and an "http://" host is
// refused. Its trusted authorities are the system's unless internetTimeCaFile names a PEM file.
inline std::string internetTimeHost;
inline std::string internetTimeCaFile;
inline std::string ipLocationHost;

bool Outside(Engine::Vector2 point, Engine::Vector2 bottomLeft, Engine::Vector2 topRight);

template <class T>
bool IsNullOrEmpty(const std::vector<T>* list) {
  return !list || list->empty();
}

// An item at a uniformly drawn index; an empty list throws std::out_of_range.
template <class T>
const T& GetRandom(const std::vector<T>& list) {
  if (list.empty()) throw std::out_of_range("no item to pick from an empty list");
  return list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
}
// A uniformly drawn value of a described enumeration.
template <class TEnum>
TEnum GetRandom() {
  const auto entries = Engine::TypeOf<TEnum>().EnumEntries();
  if (entries.empty()) throw std::out_of_range("the enumeration has no values");
  const int at = Engine::Random::Range(0, static_cast<int>(entries.size()));
  return static_cast<TEnum>(entries[static_cast<std::size_t>(at)].value);
}

// A normal draw around the middle of [min, max], clamped to it; min > max throws
// std::invalid_argument. Without a generator a fresh one is seeded from the engine's.
double RandomGaussian(double min, double max, double stdDev = 2.0,
                      Engine::SystemRandom* rand = nullptr);
// The same over [minInclusive, maxExclusive), rounded down.
int RandomGaussian(int minInclusive, int maxExclusive, double stdDev = 1.0,
                   Engine::SystemRandom* rand = nullptr);

// Destroys every child's object at the end of the frame.
void DestroyAllChildren(Engine::Transform& transform);

template <class T>
void Resize(std::vector<T>& list, std::size_t size, const T& element = T{}) {
  if (list.size() > size) {
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(size), list.end());
  } else {
    if (list.capacity() < size) list.reserve(size);
    while (list.size() < size) list.push_back(element);
  }
}

// Starts every routine on mono now; the returned routine ends once all of them have ended.
Engine::Routine WaitAll(Engine::Component& mono, std::vector<Engine::Routine> routines);

// Turned counter-clockwise by the given degrees.
Engine::Vector2 RotateVector2(Engine::Vector2 v, float degrees);
// The same angle in [0, 360).
float Clamp0360(float angle);

// 10000 gives "10K": a unit is used from ten of it on, in whole units toward zero.
std::string NumberToKMB(std::int64_t number);
// 1500 gives "1.5K" (two decimals at most, in the device's culture); 0 or less gives "0".
std::string NumberToKMBWithDot(float n);

// The four bytes of i, most significant first.
std::array<std::uint8_t, 4> GetBytes(int i);
// Reverses the bytes in place and reads the first four as little-endian, so a most-significant-
// first array gives its value back. Fewer than four bytes throw std::out_of_range.
int GetInt(std::vector<std::uint8_t>& bytes);

// Reads the date header of internetTimeHost on a worker thread and stores it, as local time, in
// internetTimeResult; any failure is logged and leaves the earliest date.
Engine::Routine GetTimeFromInternet();
// Asks ipLocationHost where the device is; a successful answer becomes ipAndLocationResult. The
// answer comes through the engine's HTTP client, which the main loop polls.
Engine::Routine GetIpAndLocation();

}  // namespace Tarnel::Utils
