#pragma once
// Collects flag changes between Begin and End and reports their union once, so that a burst of
// related changes reaches a listener as one notice. Batches nest; outside a batch every change
// is reported at once.

#include <functional>

namespace Lumora {

template <class T>
class CombinedFlagChange {
 public:
  bool IsCombining = false;
  int CombiningLevels = 0;
  int CombinedInt = 0;
  std::function<void(T)> OnChanged;

  void Begin() {
    IsCombining = true;
    if (CombiningLevels++ <= 0) CombinedInt = 0;
  }

  void Change(T flags) {
    if (IsCombining) {
      CombinedInt |= int(flags);
    } else if (OnChanged) {
      OnChanged(flags);
    }
  }

  T Combined() const { return T(CombinedInt); }

  void End() {
    if (!IsCombining) return;
    if (--CombiningLevels > 0) return;
    IsCombining = false;
    if (CombinedInt != 0 && OnChanged) OnChanged(Combined());
    CombinedInt = 0;
  }
};

}  // namespace Lumora
