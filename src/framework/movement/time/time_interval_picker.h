#pragma once
// An endless series of UTC time windows: a first start, a window length and a repetition rule
// that says from which end of one window the interval runs to which end of the next. It answers
// whether a moment lies in one of the windows, and which. Windows with calendar steps (months,
// years) are computed one from the other and kept; windows of a fixed length are computed
// directly, so that a short interval far from its start does not fill memory.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/data_asset.h"
#include "framework/movement/time/time_picker.h"

namespace Lumora::Time {

struct TimeIntervalPicker {
  enum class IntervalModes { StartToStart = 0, EndToStart = 1, StartToEnd = 2, EndToEnd = 3 };

  struct IntervalValue {
    std::int64_t index = 0;
    Engine::DateTime start, end;
    bool Contains(Engine::DateTime dt) const { return start <= dt && dt <= end; }
    bool operator==(const IntervalValue&) const = default;
  };

  IntervalModes Mode() const { return mode; }
  void SetMode(IntervalModes m) { mode = m; }
  TimePicker& StartFrom() { return startFrom; }
  TimePicker& Interval() { return interval; }
  TimePicker& Duration() { return duration; }

  void RefreshCalculated() { _intervals.clear(); }
  IntervalValue CalculateFirstInterval() const;
  Engine::DateTime CalculateNextStartTime(const IntervalValue& iv) const;
  static Engine::DateTime CalculateNextStartTime(const IntervalValue& iv, IntervalModes mode,
                                                 const TimePicker& interval,
                                                 const TimePicker& duration);
  IntervalValue CalculateNextInterval(const IntervalValue& iv) const;
  IntervalValue GetInterval(std::int64_t index);
  bool IsInAnyInterval(Engine::DateTime dt, IntervalValue& iv);

  static void Describe(Engine::TypeBuilder<TimeIntervalPicker>& type);

  IntervalModes mode = IntervalModes::StartToStart;
  TimePicker startFrom{2000, 1, 1};
  TimePicker interval{0, 0, 0, 0, 0, 0};
  TimePicker duration{0, 0, 0, 0, 0, 0};

 private:
  // The distance from one start to the next as an amount, or none for an unknown mode.
  std::optional<TimePicker> StartDistance() const;
  bool FixedLength() const;

  std::vector<IntervalValue> _intervals;
};

// Shares one schedule between the objects that ask it.
class TimeIntervalScriptable : public Engine::DataAsset {
 public:
  TimeIntervalPicker* Picker() const { return picker.get(); }
  bool IsInAnyInterval(Engine::DateTime time, TimeIntervalPicker::IntervalValue& iv);
  bool IsInAnyIntervalSinceEpoch(double seconds, bool utc, TimeIntervalPicker::IntervalValue& iv);

  static void Describe(Engine::TypeBuilder<TimeIntervalScriptable>& type);

  std::shared_ptr<TimeIntervalPicker> picker;
};

}  // namespace Lumora::Time
