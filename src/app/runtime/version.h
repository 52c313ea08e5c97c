#pragma once
// The game's version, as the build names it, for --version and the log.

namespace Mirou::Runtime {

const char* Version();

}  // namespace Mirou::Runtime
