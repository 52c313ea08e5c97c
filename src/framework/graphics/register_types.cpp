/*
 * Registers the graphics types with the engine's reflection registry in a single pass. Components
 * and data classes go through Engine::Register, and a class such as ShadowMeshMaker lists its own
 * fields and methods in a static Describe. Enums have no such method, so their names and entries
 * are spelled out here with a TypeBuilder. All of it happens while one module scope object is
 * alive.
 */
#include "framework/graphics/register_types.h"

#include "engine/reflect/type.h"
#include "engine/reflect/type_builder.h"
#include "framework/graphics/bodypart.h"
#include "framework/graphics/bone_chain_rig.h"
#include "framework/graphics/camera_post_process.h"
#include "framework/graphics/doll.h"
#include "framework/graphics/gmg_builder.h"
#include "framework/graphics/graph.h"
#include "framework/graphics/graph_drawer.h"
#include "framework/graphics/los_caster.h"
#include "framework/graphics/mesh_drawers.h"
#include "framework/graphics/pipe_mesh.h"
#include "framework/graphics/poses.h"
#include "framework/graphics/shadow_mesh_maker.h"
#include "framework/graphics/vehicle_wheels.h"
#include "framework/graphics/vol_lights.h"
#include "framework/graphics/volume_lights.h"

namespace Lumora::Graphics {

void RegisterTypes() {
  // The scope has to be a named local: it then lives until the function returns and spans each
  // registration below, whereas an unnamed temporary would be destroyed at the end of this
  // statement.
  Engine::TypeRegistry::ModuleScope module("Lumora.Graphics");
  Engine::Register<RawPipePoint>();
  Engine::Register<RawPipePath>();
  Engine::Register<PipeMeshConfig>();
  Engine::Register<BoneChainRig>();
  // ShadowMeshMaker and its companions are declared in Lumora, not Lumora::Graphics. The
  // unqualified names resolve through the enclosing namespace, so a type of the same name added to
  // Lumora::Graphics would be picked instead.
  Engine::Register<ShadowMeshMaker>();
  Engine::Register<DisableShadowCasting>();
  Engine::Register<ShadowMeshDrawAgent>();
  Engine::Register<SimpleMeshDrawer>();
  Engine::Register<CachedMeshDrawer>();
  // The strings are independent of the C++ identifiers. The compiler checks the enumerator in each
  // entry but not its text, so renaming an enumerator leaves the registered name as it was.
  Engine::TypeBuilder<Graphing::Axis::Divide::Type>()
      .Name("Lumora.Graphing.Axis.Divide.Type")
      .Entry("Count", Graphing::Axis::Divide::Type::Count)
      .Entry("Value", Graphing::Axis::Divide::Type::Value)
      .Entry("Pixel", Graphing::Axis::Divide::Type::Pixel);
  Engine::Register<Graphing::Graph>();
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
  Engine::Register<VehicleTurning>();
  Engine::Register<VehicleWheel>();
  Engine::Register<CameraPostProcess>();
  // A new enumerator compiles without an entry here, so additions to this enum must be repeated by
  // hand in this list.
  Engine::TypeBuilder<Doll::PartName>()
      .Name("Lumora.Doll.PartName")
      .Entry("None", Doll::PartName::None)
      .Entry("Hip", Doll::PartName::Hip)
      .Entry("Spine", Doll::PartName::Spine)
      .Entry("Spine1", Doll::PartName::Spine1)
      .Entry("Spine2", Doll::PartName::Spine2)
      .Entry("Neck", Doll::PartName::Neck)
      .Entry("Head", Doll::PartName::Head)
      .Entry("LeftUpLeg", Doll::PartName::LeftUpLeg)
      .Entry("LeftLeg", Doll::PartName::LeftLeg)
      .Entry("LeftFoot", Doll::PartName::LeftFoot)
      .Entry("RightUpLeg", Doll::PartName::RightUpLeg)
      .Entry("RightLeg", Doll::PartName::RightLeg)
      .Entry("RightFoot", Doll::PartName::RightFoot)
      .Entry("LeftShoulder", Doll::PartName::LeftShoulder)
      .Entry("LeftArm", Doll::PartName::LeftArm)
      .Entry("LeftForeArm", Doll::PartName::LeftForeArm)
      .Entry("LeftHand", Doll::PartName::LeftHand)
      .Entry("RightShoulder", Doll::PartName::RightShoulder)
      .Entry("RightArm", Doll::PartName::RightArm)
      .Entry("RightForeArm", Doll::PartName::RightForeArm)
      .Entry("RightHand", Doll::PartName::RightHand);
  Engine::TypeBuilder<Doll::PartType>()
      .Name("Lumora.Doll.PartType")
      .Entry("None", Doll::PartType::None)
      .Entry("Body", Doll::PartType::Body)
      .Entry("Head", Doll::PartType::Head)
      .Entry("Legs", Doll::PartType::Legs)
      .Entry("Arms", Doll::PartType::Arms);
  Engine::TypeBuilder<Doll::PartSide>()
      .Name("Lumora.Doll.PartSide")
      .Entry("None", Doll::PartSide::None)
      .Entry("Left", Doll::PartSide::Left)
      .Entry("Right", Doll::PartSide::Right);
  // A nested type gets a registration of its own; registering Bodypart below is a separate call.
  Engine::Register<Doll::Bodypart::CustomJointDrive>();
  Engine::Register<Doll::Bodypart>();
  Engine::Register<Doll::PosePart>();
  Engine::Register<Doll::Pose>();
  Engine::Register<Doll::ManualPose>();
  Engine::Register<Doll::PoseTemplate>();
  Engine::Register<Doll::PoseHolder>();
  Engine::Register<Doll::Doll>();
}

}  // namespace Lumora::Graphics
