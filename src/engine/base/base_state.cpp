#include "engine/base/base_state.h"

#include "engine/base/culture.h"
#include "engine/base/date_time.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/preferences.h"
#include "engine/base/random.h"

namespace Engine {

void ResetBaseState() {
  Clock::Reset();
  CultureInfo::Reset();
  Random::Reset();
  Log::Reset();
  SetWriteFaultHook(nullptr);
  // The store forgets its contents before the folder changes under it.
  Preferences::Reset();
  DataPaths::Reset();
}

}  // namespace Engine
