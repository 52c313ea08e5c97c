/*
 * Checks that parsing caps nesting depth, accepts comments only on request, and reports bad text
 * as a discarded value with an optional message or, through ParseOrThrow, as an exception.
 */
#include "engine/base/json_text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

// Wraps a single 1 in the given number of levels: Nested(2, "[", "]") gives "[[1]]".
std::string Nested(int levels, const char* open, const char* close) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += open;
  text += "1";
  for (int i = 0; i < levels; ++i) text += close;
  return text;
}

TEST(JsonText, NestingPastTheLimitIsRefusedWhileReading) {
  using Engine::JsonText::MaxDepth;
  // Arrays and objects must count alike, one level for each bracket or brace.
  for (auto [open, close] : {std::pair{"[", "]"}, std::pair{"{\"k\":", "}"}}) {
    // The limit is inclusive: MaxDepth levels parse, one more is refused.
    EXPECT_FALSE(Engine::JsonText::Parse(Nested(MaxDepth, open, close)).is_discarded()) << open;
    std::string error;
    EXPECT_TRUE(Engine::JsonText::Parse(Nested(MaxDepth + 1, open, close), &error).is_discarded());
    EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
    // Deep enough to overflow the stack of any recursive walk.
    EXPECT_TRUE(Engine::JsonText::ParseOrdered(Nested(100'000, open, close)).is_discarded());
  }
  EXPECT_THROW(Engine::JsonText::ParseOrThrow(Nested(MaxDepth + 1, "[", "]")),
               std::invalid_argument);
}

TEST(JsonText, ErrorsAndComments) {
  std::string error;
  EXPECT_TRUE(Engine::JsonText::Parse("{\"a\": ", &error).is_discarded());
  EXPECT_FALSE(error.empty());
  const char* commented = "{\"a\": 1 // why\n}";
  EXPECT_TRUE(Engine::JsonText::Parse(commented).is_discarded());
  // The third argument turns comments on. The second, null here, is where the error text would go.
  EXPECT_EQ(Engine::JsonText::ParseOrdered(commented, nullptr, true)["a"], 1);
  EXPECT_EQ(Engine::JsonText::ParseOrThrow("[1, 2]").size(), 2u);
}

}  // namespace
