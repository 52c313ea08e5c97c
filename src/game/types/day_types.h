#pragma once
// Describes the business day's types to reflection: the day, its customers, the recipe, the map,
// the screens and the popups. The app calls it once, after the game data's types.

namespace Mirou::DayTypes {

void RegisterTypes();

}  // namespace Mirou::DayTypes
