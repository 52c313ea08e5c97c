#pragma once
// Small components that draw a random number when asked, for events wired in content.

#include <vector>

#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/util/ranges.h"

namespace Lumora::DataArchitecture {

class MonoRandomNumbers : public Engine::Component {
 public:
  // One of the numbers, drawn uniformly; 0 without any.
  float RandomFloat() const;
  static void Describe(Engine::TypeBuilder<MonoRandomNumbers>& type);

 private:
  std::vector<float> randomValues;
};

class MonoRandomValue : public Engine::Component {
 public:
  RangeFloat range{0, 1};
  // Between the smaller and the larger end, both included.
  float RandomFloat() const;
  // The same draw truncated toward zero, so the default range gives 0 unless it draws 1; a draw
  // beyond the int range throws std::out_of_range.
  int RandomInt() const;
  static void Describe(Engine::TypeBuilder<MonoRandomValue>& type);
};

}  // namespace Lumora::DataArchitecture
