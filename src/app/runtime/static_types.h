#pragma once
// Static classes of the engine that have no describer of their own yet, described here so that
// addresses such as Time.timeScale reach them by name.

namespace Mirou::Runtime {

void RegisterStaticTypes();

}  // namespace Mirou::Runtime
