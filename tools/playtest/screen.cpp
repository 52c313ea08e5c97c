#include "tools/playtest/screen.h"

#include "engine/base/object.h"

namespace Mirou::Playtest {

// The interface module's canvases, widgets and colliders answer these once they are part of the
// build; until then the screen holds nothing that an address can point at.
bool SurveyAvailable() { return false; }

ScreenSurvey SurveyScreen() { return {}; }

Engine::Value WiredButton(const Engine::Type& type, const std::string& method) {
  throw AddressError("no active button is wired to " + type.Name() + ":" + method);
}

Engine::Vector2 CentreOnScreen(const Place& place, Engine::Vector2Int) {
  const Engine::Object* object = place.value.GetObject();
  const std::string name = place.type ? place.type->Name() : std::string("value");
  if (!object) throw AddressError(name + " is not a live widget or collider");
  throw AddressError(name + " " + object->Name() + " has no place on screen");
}

}  // namespace Mirou::Playtest
