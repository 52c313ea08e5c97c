#include "showcase/register_types.h"

#include "engine/reflect/type.h"
#include "engine/reflect/type_builder.h"
#include "showcase/plot_test.h"
#include "showcase/test_pipe_mesh.h"
#include "showcase/test_scene.h"
#include "showcase/test_view.h"
#include "showcase/texture_liquify_test.h"

namespace Mirou::Showcase {

void RegisterTypes() {
  using namespace Engine;
  // Once per registry, as the studio kit's own types are.
  if (TypeRegistry::Instance().Find("KorvoTest.TestScene")) return;
  // Each under the module of the library whose parts it tries out, as the scenes expect.
  {
    TypeRegistry::ModuleScope module("Lumora.Core");
    Register<Lumora::TestView>();
  }
  {
    TypeRegistry::ModuleScope module("Lumora.Graphics");
    Register<Lumora::TestPipeMesh>();
    Register<Lumora::TextureLiquifyTest>();
    Register<Lumora::Graphing::PlotTest>();
  }
  {
    TypeRegistry::ModuleScope module("KorvoTest");
    Register<KorvoTest::TestScene>();
    KorvoTest::DescribeDataTest();
  }
}

}  // namespace Mirou::Showcase
