#pragma once
// Describes the socket session's types to the reflection registry.

namespace Korvo::SocketTypes {

void RegisterTypes();

}  // namespace Korvo::SocketTypes
