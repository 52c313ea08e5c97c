/*
 * Sets an int field by name through a borrowed Cup; 2.5 arrives as 2 because halves round to even.
 */
#include <gtest/gtest.h>

#include "engine/reflect/value.h"
#include "sample_types.h"

TEST(ReflectSmoke, Field) {
  Sample::RegisterTypes();
  Sample::Cup p;
  Engine::TypeOf<Sample::Cup>().FindMember("size")->Set(Engine::Value::Borrow(p),
                                                        Engine::Value::From(2.5));
  EXPECT_EQ(p.size, 2);
}
