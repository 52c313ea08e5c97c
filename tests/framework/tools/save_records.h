#pragma once
// Small save records for the storage tests: two marked records, one nested in the other, and
// one that is not marked as saveable.

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/type_builder_fwd.h"

namespace SaveTesting {

struct Coins {
  int amount = 0;
  std::string label;
  static void Describe(Engine::TypeBuilder<Coins>& type);
};

struct Level {
  int day = 0;
  std::vector<float> stars;
  std::shared_ptr<Coins> bonus;
  std::shared_ptr<Level> next;  // lets a file nest as deep as it likes
  static void Describe(Engine::TypeBuilder<Level>& type);
};

struct Unmarked {
  int value = 0;
  static void Describe(Engine::TypeBuilder<Unmarked>& type);
};

void RegisterTypes();

}  // namespace SaveTesting
