/*
 * Fills the reflection registry for the graphics module in one guarded pass. Enums, render assets
 * and text styles are built by hand in three helpers, and the components and their value types
 * then go through Register. The content loaders are added ahead of the guard, so that step runs on
 * each call while the descriptions are made once.
 */
#include "engine/graphics/register_types.h"

#include "engine/graphics/camera_component.h"
#include "engine/graphics/content_loaders.h"
#include "engine/graphics/gui_skin.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"

namespace Engine::Graphics {
namespace {

// Pairs enumerators with their text names. The pairs are written out by hand, so an enumerator
// added to one of these enums has no name here until it gets an entry of its own.
void Enums() {
  TypeBuilder<CameraClearFlags>()
      .Entry("SolidColor", CameraClearFlags::SolidColor)
      .Entry("Depth", CameraClearFlags::Depth)
      .Entry("Nothing", CameraClearFlags::Nothing);
  TypeBuilder<LightType>()
      .Entry("Spot", LightType::Spot)
      .Entry("Directional", LightType::Directional);
  TypeBuilder<SpriteRenderer::DrawMode>()
      .Entry("Simple", SpriteRenderer::DrawMode::Simple)
      .Entry("Sliced", SpriteRenderer::DrawMode::Sliced);
  TypeBuilder<ParticleShape>()
      .Entry("Cone", ParticleShape::Cone)
      .Entry("Sphere", ParticleShape::Sphere)
      .Entry("Box", ParticleShape::Box);
  TypeBuilder<SimulationSpace>()
      .Entry("Local", SimulationSpace::Local)
      .Entry("World", SimulationSpace::World);
  TypeBuilder<TextAlignment>()
      .Entry("Start", TextAlignment::Start)
      .Entry("Center", TextAlignment::Center)
      .Entry("End", TextAlignment::End);
  TypeBuilder<GUI::Anchor>()
      .Entry("UpperLeft", GUI::Anchor::UpperLeft)
      .Entry("UpperCenter", GUI::Anchor::UpperCenter)
      .Entry("UpperRight", GUI::Anchor::UpperRight)
      .Entry("MiddleLeft", GUI::Anchor::MiddleLeft)
      .Entry("MiddleCenter", GUI::Anchor::MiddleCenter)
      .Entry("MiddleRight", GUI::Anchor::MiddleRight)
      .Entry("LowerLeft", GUI::Anchor::LowerLeft)
      .Entry("LowerCenter", GUI::Anchor::LowerCenter)
      .Entry("LowerRight", GUI::Anchor::LowerRight);
  TypeBuilder<ParticleStopBehavior>()
      .Entry("StopEmitting", ParticleStopBehavior::StopEmitting)
      .Entry("StopEmittingAndClear", ParticleStopBehavior::StopEmittingAndClear);
}

// The render module knows nothing of reflection, so its asset types are described here. They are
// shared assets: a clone refers to the same one, since their pixels and buffers are not members.
void RenderAssets() {
  // No constructor is described for the asset types, unlike the text styles below.
  TypeBuilder<Sprite>()
      .Name("Engine.Sprite")
      .Attr("SharedAsset")
      .Field("name", &Sprite::name)
      .Field("rect", &Sprite::rect)
      .Field("pivot", &Sprite::pivot)
      .Field("pixelsPerUnit", &Sprite::pixelsPerUnit)
      .Field("border", &Sprite::border);
  // Only the name is described; vertices and other buffers stay out of reflection. RegisterTypes
  // also depends on this field, because a Mesh without declared members reads as not yet
  // registered.
  TypeBuilder<Mesh>().Name("Engine.Mesh").Attr("SharedAsset").Field("name", &Mesh::name);
  TypeBuilder<Material>()
      .Name("Engine.Material")
      .Attr("SharedAsset")
      .Field("name", &Material::name);
  TypeBuilder<Texture2D>().Name("Engine.Texture2D").Attr("SharedAsset");
}

// Text looks, as a skin of the immediate-mode layer names them in content.
void TextStyles() {
  // The described default constructor lets a style be created through reflection before its fields
  // are set.
  TypeBuilder<TextStyle>()
      .Name("Engine.TextStyle")
      .Constructor<>()
      .Field("font", &TextStyle::font)
      .Field("size", &TextStyle::size)
      .Field("color", &TextStyle::color)
      .Field("alignment", &TextStyle::alignment)
      .Field("wrapWidth", &TextStyle::wrapWidth)
      .Field("lineSpacing", &TextStyle::lineSpacing)
      .Field("bold", &TextStyle::bold)
      .Field("italic", &TextStyle::italic)
      .Field("richText", &TextStyle::richText)
      .Field("language", &TextStyle::language);
  TypeBuilder<GUI::LabelStyle>()
      .Name("Engine.GUI.LabelStyle")
      .Constructor<>()
      .Field("text", &GUI::LabelStyle::text)
      .Field("alignment", &GUI::LabelStyle::alignment)
      .Field("wordWrap", &GUI::LabelStyle::wordWrap)
      .Field("clip", &GUI::LabelStyle::clip);
}

}  // namespace

void RegisterTypes() {
  // Runs before the early return, hence again on every later call.
  GraphicsLoaders::AddAll();
  // Mesh stands for the whole set: RenderAssets gives it a member, so a non-empty list means an
  // earlier call got past this point.
  if (!TypeOf<Mesh>().DeclaredMembers().empty()) return;
  // A named local, so the module scope stays open until the function returns and covers the
  // descriptions below.
  TypeRegistry::ModuleScope module("Engine.Graphics");
  Enums();
  RenderAssets();
  TextStyles();
  Register<MinMaxFloat>();
  Register<MinMaxColor>();
  Register<ParticleState>();
  Register<ParticleBurst>();
  // The base is registered ahead of the renderers built on it; SkinnedMeshRenderer, for one, names
  // it as its base.
  Register<RendererComponent>();
  Register<CameraComponent>();
  Register<MeshFilter>();
  Register<MeshRenderer>();
  Register<SkinnedMeshRenderer>();
  Register<SpriteRenderer>();
  Register<Light>();
  Register<RenderSettings>();
  Register<ParticleSystem>();
  Register<TextMesh>();
  Register<GUISkin>();
}

}  // namespace Engine::Graphics
