#pragma once
// Addresses name a value in the running game: "Type.member.member" from a live component or a
// static class, "[2]" into a list, "[Sugar]" into a dictionary, "Type[1]" for the second active
// instance, and "Type:Method" for the active button that content wires to that method.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/reflect/value.h"

namespace Mirou::Playtest {

// A malformed address or one that leads nowhere; the message says which step failed.
class AddressError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What an address reached, and the last step taken, so that a value can be written back there.
struct Place {
  Engine::Value value;
  const Engine::Type* type = nullptr;  // of the value, also when it is null
  Engine::Value parent;                // null for a static member
  const Engine::Type* parentType = nullptr;
  const Engine::Member* member = nullptr;  // the last step was a member
  std::optional<std::size_t> index;        // ... or a list element
  std::optional<Engine::Value> key;        // ... or a dictionary entry
  std::string method;                      // "Type:Method": the wired method's name
  // The place the parent was read from: a struct read through a property is a copy, which a
  // write must hand back up the path.
  std::shared_ptr<const Place> up;
};

// Follows the address through the reflection registry. Throws AddressError.
Place Resolve(std::string_view address);

// Writes the value where the place was read from, converted to the member's or element's type.
// Throws AddressError for a place that cannot be written (a whole object, a read-only property).
void Write(const Place& place, const Engine::Value& value);

// The type a write to the place must have.
const Engine::Type& WriteType(const Place& place);

}  // namespace Mirou::Playtest
