#pragma once
// Describes every module's types to the reflection registry, lowest layer first, so that content
// and the playtest tool can name them. Each module has one RegisterTypes; this calls them all.

namespace Mirou::Runtime {

// Safe to call again, also after the type registry was reset.
void RegisterAllTypes();

}  // namespace Mirou::Runtime
