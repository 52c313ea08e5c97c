#include "framework/tools/profiler_utils.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/base/number_text.h"

namespace Lumora::ProfilerUtils {

std::int64_t RepeatedProfiling::CurrentTick() { return Engine::DateTime::Now().Ticks(); }

RepeatedProfiling::RepeatedProfiling() {
  _actions.reserve(4096);
  _currentActions.reserve(4096);
}

void RepeatedProfiling::BeginAction(std::string action) {
  _actions.push_back(Mark{action, CurrentTick(), true});
  _currentActions.push_back(std::move(action));
}

void RepeatedProfiling::EndAction() {
  if (_currentActions.empty()) return;
  const std::int64_t tick = CurrentTick();
  _actions.push_back(Mark{std::move(_currentActions.back()), tick, false});
  _currentActions.pop_back();
}

void RepeatedProfiling::Clear() {
  _actions.clear();
  _repetitions = 0;
}

std::string RepeatedProfiling::Summary() const {
  // Pairs innermost begin and end marks first, layer by layer, on a copy.
  std::vector<Mark> marks = _actions;
  std::set<std::string> names;
  std::map<std::string, int> counts;
  std::map<std::string, std::int64_t> totals;
  int layers = 0;
  while (marks.size() >= 2) {
    std::vector<Mark> paired;
    const Mark* open = nullptr;
    for (const Mark& mark : marks) {
      if (mark.name.empty()) continue;
      if (mark.isBegin) {
        names.insert(mark.name);
        open = &mark;
      } else if (open && mark.name == open->name) {
        ++counts[mark.name];
        totals[mark.name] += mark.tick - open->tick;
        paired.push_back(*open);
        paired.push_back(mark);
        open = nullptr;
      }
    }
    std::erase_if(marks, [&](const Mark& m) {
      return std::find(paired.begin(), paired.end(), m) != paired.end();
    });
    ++layers;
    if (paired.empty()) break;
  }

  std::vector<std::string> ordered(names.begin(), names.end());
  std::stable_sort(ordered.begin(), ordered.end(), [](const std::string& a, const std::string& b) {
    return Engine::CultureInfo::Current().Compare(a, b) < 0;
  });

  // The headline's time is the spread of the per-name totals.
  std::int64_t largest = 0, smallest = 0;
  bool first = true;
  for (const std::string& name : names) {
    const std::int64_t total = totals[name];
    largest = first ? total : std::max(largest, total);
    smallest = first ? total : std::min(smallest, total);
    first = false;
  }
  const float perRep = float(_actions.size()) * 0.5f / float(_repetitions);
  std::string text = Engine::Format(
      "Total time: {0:N2}ms, {1} actions, avg {2} actions/rep. (layers = {3}) \n",
      double(largest - smallest) / 10000.0, int(_actions.size() / 2), perRep, layers);
  for (const std::string& name : ordered) {
    const int count = counts[name];
    const std::int64_t total = totals[name];
    text += Engine::Format(" - {0}: x{1} => {2:N1}ms => avg {3:N1} ticks \n", name, count,
                           double(total) / 10000.0, double(total) / double(count));
  }
  return text;
}

void RepeatedProfiling::Print() const { Engine::Log::Info(Summary()); }

}  // namespace Lumora::ProfilerUtils
