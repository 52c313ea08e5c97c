#pragma once
// A small provider for trying out bindings: each frame it writes the frame's duration into a
// text and announces a change to every binder.

#include <string>

#include "engine/reflect/type_builder_fwd.h"
#include "framework/core/views/view.h"

namespace Lumora {

class TestView : public ViewBase {
 public:
  const std::string& TestString() const { return _testString; }
  int CountValue() const { return 0; }

  static void Describe(Engine::TypeBuilder<TestView>& type);

 protected:
  void OnUpdate() override;

 private:
  std::string _testString;
};

}  // namespace Lumora
