#pragma once
// Profiling aids: sample markers that framework code wraps around work it may want to see in a
// profiler (without effect in the running game), and a recorder of named, nested begin and end
// marks over repeated runs that logs a summary per action name.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Lumora::ProfilerUtils {

inline constexpr bool DisableProfiling = false;

inline void BeginSample(std::string_view label) { (void)label; }
inline void EndSample() {}

class RepeatedProfiling {
 public:
  struct Mark {
    std::string name;
    std::int64_t tick = 0;
    bool isBegin = false;
    bool operator==(const Mark&) const = default;
  };

  static constexpr bool Enabled = true;
  // The local wall clock in ticks of 100 ns.
  static std::int64_t CurrentTick();

  RepeatedProfiling();

  // Once per run of the work being measured.
  void IncrementRepetition() { ++_repetitions; }
  void BeginAction(std::string action);
  // Closes the innermost open action; nothing when none is open.
  void EndAction();
  // Forgets the marks and the repetitions; open actions stay open.
  void Clear();
  // Logs the summary in one message; the marks stay.
  void Print() const;
  // The summary that Print logs.
  std::string Summary() const;

  const std::vector<Mark>& Actions() const { return _actions; }
  int Repetitions() const { return _repetitions; }

 private:
  int _repetitions = 0;
  std::vector<Mark> _actions;
  std::vector<std::string> _currentActions;  // a stack, innermost last
};

}  // namespace Lumora::ProfilerUtils
