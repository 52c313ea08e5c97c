#pragma once
// The studio SDK's reflected types, for content, the playtest tool and the content check.

namespace Korvo {

void RegisterTypes();

// Back to the state at process start: facades, services, records and clocks (tests share one
// process).
void ResetSdkState();

}  // namespace Korvo
