#pragma once
// The one way to parse JSON that comes from outside the program: the player's files, server
// answers and content. Text nested deeper than any real document is refused while it is read, so
// that neither the readers that walk a document nor the writer's recursion can run off the stack.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace Engine::JsonText {

// Deeper than any file the game writes or reads by hand, shallow enough for every recursive walk.
inline constexpr int MaxDepth = 64;

// The document, or a discarded value (is_discarded()) with the reason in *error when given.
// With comments, // and /* */ comments are allowed, as content files use them.
nlohmann::json Parse(std::string_view text, std::string* error = nullptr, bool comments = false);
nlohmann::ordered_json ParseOrdered(std::string_view text, std::string* error = nullptr,
                                    bool comments = false);

// As Parse, but a refusal throws std::invalid_argument with the reason, for callers whose own
// errors are exceptions.
nlohmann::json ParseOrThrow(std::string_view text);

}  // namespace Engine::JsonText
