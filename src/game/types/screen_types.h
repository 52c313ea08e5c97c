#pragma once
// Describes the screens', popups' and map's own types to reflection. The app calls it once, after
// the business day's types, whose controllers these views show.

namespace Mirou::ScreenTypes {

void RegisterTypes();

}  // namespace Mirou::ScreenTypes
