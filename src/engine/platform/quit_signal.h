#pragma once
// Turns SIGINT, SIGTERM and SIGHUP into a quit request that the event pump hands to the game, so
// that an interrupted game still saves and shuts down in order.

namespace Engine::QuitSignal {

void Install();
// True once a signal arrived; Clear() forgets it (tests share one process).
bool Pending();
void Clear();
// Raises the request as if a signal had arrived.
void Request();

}  // namespace Engine::QuitSignal
