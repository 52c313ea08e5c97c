#include "framework/graphics/register_types.h"

#include "engine/reflect/type.h"
#include "engine/reflect/type_builder.h"
#include "framework/graphics/camera_post_process.h"
#include "framework/graphics/gmg_builder.h"
#include "framework/graphics/graph.h"
#include "framework/graphics/graph_drawer.h"
#include "framework/graphics/los_caster.h"
#include "framework/graphics/mesh_drawers.h"
#include "framework/graphics/pipe_mesh.h"
#include "framework/graphics/shadow_mesh_maker.h"
#include "framework/graphics/test_pipe_mesh.h"
#include "framework/graphics/texture_liquify_test.h"
#include "framework/graphics/vehicle_wheels.h"
#include "framework/graphics/vol_lights.h"
#include "framework/graphics/volume_lights.h"

namespace Lumora::Graphics {

void RegisterTypes() {
  Engine::TypeRegistry::ModuleScope module("Lumora.Graphics");
  Engine::Register<RawPipePoint>();
  Engine::Register<RawPipePath>();
  Engine::Register<PipeMeshConfig>();
  Engine::Register<TestPipeMesh>();
  Engine::Register<ShadowMeshMaker>();
  Engine::Register<DisableShadowCasting>();
  Engine::Register<ShadowMeshDrawAgent>();
  Engine::Register<SimpleMeshDrawer>();
  Engine::Register<CachedMeshDrawer>();
  Engine::Register<TextureLiquifyTest>();
  Engine::TypeBuilder<Graphing::Axis::Divide::Type>()
      .Name("Lumora.Graphing.Axis.Divide.Type")
      .Entry("Count", Graphing::Axis::Divide::Type::Count)
      .Entry("Value", Graphing::Axis::Divide::Type::Value)
      .Entry("Pixel", Graphing::Axis::Divide::Type::Pixel);
  Engine::Register<Graphing::Graph>();
  Engine::Register<Graphing::PlotTest>();
  Engine::Register<GMGBuilder>();
  Engine::Register<GMGHub>();
  Engine::TypeBuilder<MeshType>()
      .Name("Lumora.MeshType")
      .Entry("Fan", MeshType::Fan)
      .Entry("Quads", MeshType::Quads);
  Engine::Register<LOSCaster>();
  Engine::Register<LOSEditorDebug>();
  Engine::Register<AVolLight>();
  Engine::Register<VolLightBox>();
  Engine::Register<VolLightCapsule>();
  Engine::Register<VolLightCone>();
  Engine::Register<VolLightMesh>();
  Engine::Register<VolumeLightData>();
  Engine::Register<VolumeLights>();
  Engine::TypeBuilder<Axis>()
      .Name("Lumora.Axis")
      .Flags()
      .Entry("X", Axis::X)
      .Entry("Y", Axis::Y)
      .Entry("Z", Axis::Z);
  Engine::Register<VehicleTurning>();
  Engine::Register<VehicleWheel>();
  Engine::Register<CameraPostProcess>();
}

}  // namespace Lumora::Graphics
