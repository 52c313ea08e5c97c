#pragma once
// Reports an object's changes as flags, and while a batch of edits is open collects them, so
// that the listener hears of the whole batch once, all flags together, when the outermost batch
// closes. Batches nest; an unmatched close is ignored.

#include <functional>
#include <type_traits>

namespace Lumora {

template <class T>
class CombinedFlagChange {
  static_assert(std::is_enum_v<T>, "flags are an enumeration");

 public:
  std::function<void(T)> OnChanged;  // the one listener; empty when nobody listens

  bool IsCombining() const { return _isCombining; }
  int CombiningLevels() const { return _combiningLevels; }
  int CombinedInt() const { return _combinedInt; }
  T Combined() const { return static_cast<T>(_combinedInt); }

  void Begin() {
    _isCombining = true;
    if (_combiningLevels <= 0) _combinedInt = 0;
    ++_combiningLevels;
  }
  void Change(T flags) {
    if (_isCombining)
      _combinedInt |= static_cast<int>(flags);
    else
      ReallyInvokeChanges(flags);
  }
  void End() {
    if (!_isCombining) return;
    if (--_combiningLevels > 0) return;
    _isCombining = false;
    // The flags stay readable while the listener runs; a Change made from it is told at once.
    if (_combinedInt != 0) ReallyInvokeChanges(Combined());
    _combinedInt = 0;
  }

 private:
  // A copy runs, so that the listener may replace or clear itself while it is told.
  void ReallyInvokeChanges(T flags) {
    if (auto tell = OnChanged) tell(flags);
  }

  bool _isCombining = false;
  int _combiningLevels = 0;
  int _combinedInt = 0;
};

}  // namespace Lumora
