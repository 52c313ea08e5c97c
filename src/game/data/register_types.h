#pragma once
// Describes the game data's types to reflection and lists its saved records and enums as save
// types, so that content, the save file and the playtest tool can name them.

namespace Mirou::GameData {

// Safe to call again, also after the type registry was reset.
void RegisterTypes();

}  // namespace Mirou::GameData
