// How a particle system draws and describes itself; the simulation is in particle_system.cpp.

#include <algorithm>
#include <cmath>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

// A white disc that fades out toward its rim, so overlapping particles read as soft puffs.
std::shared_ptr<Texture2D> SoftDisc() {
  const int n = 32;
  auto texture = std::make_shared<Texture2D>(n, n);
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      // Samples at pixel centres, mapped to -1 to 1 across the texture: column 0 lands on -0.969
      // and column 31 on 0.969, so the disc is symmetric.
      float dx = (float(x) + 0.5f) / float(n) * 2 - 1, dy = (float(y) + 0.5f) / float(n) * 2 - 1;
      float d = std::sqrt(dx * dx + dy * dy);
      float a = std::clamp(1.0f - d, 0.0f, 1.0f);
      // Squaring softens the rim, and the factor with its cap keeps a solid middle: alpha is 1 up
      // to about 0.37 of the radius, 0.625 halfway out and 0 from the rim into the corners.
      texture->SetPixel(x, y, Color(1, 1, 1, std::min(1.0f, a * a * 2.5f)));
    }
  }
  texture->Apply();
  return texture;
}

}  // namespace

std::shared_ptr<Material> ParticleSystem::DefaultMaterial() {
  // Built on the first call and then shared. Callers get the object itself, not a copy, so a
  // change to it shows in every system that falls back to it.
  static std::shared_ptr<Material> material = [] {
    auto m = std::make_shared<Material>(Shader::Get(ShaderKind::Particle));
    m->name = "Default-Particle";
    m->SetMainTexture(SoftDisc());
    return m;
  }();
  return material;
}

Bounds ParticleSystem::bounds() const {
  const Transform& t = GetTransform();
  // Starts from the emitter's own position, so a system without particles still has bounds at a
  // sensible place, and that point stays inside once particles are added.
  Bounds box(t.position(), Vector3());
  for (const ParticleState& p : particles_) {
    Vector3 at =
        simulationSpace == SimulationSpace::Local ? t.TransformPoint(p.position) : p.position;
    box.Encapsulate(Bounds(at, Vector3(p.startSize, p.startSize, p.startSize)));
  }
  return box;
}

void ParticleSystem::Collect(const DrawContext& context, std::vector<DrawItem>& out) {
  // Without a camera there is nothing to sort by or to turn the quads toward.
  if (particles_.empty() || !context.camera) return;
  const Transform& t = GetTransform();
  // The batch is a member so that its mesh outlives this call, as the draw item is made from a
  // pointer to it. Clearing the list also lets its storage be used again in the next frame.
  batch_.particles.clear();
  for (const ParticleState& p : particles_) {
    // Runs from 0 at birth to just under 1: at age 0.5 of a lifetime of 2 it is 0.25. EmitOne
    // keeps lifetimes above 0 and Step removes particles that reach theirs, so the division holds.
    float life = p.age / p.lifetime;
    Particle q;
    // Local particles are stored relative to the emitter and go to world space here; the others
    // are in world space already. Sorting and the quads both need world positions.
    q.position =
        simulationSpace == SimulationSpace::Local ? t.TransformPoint(p.position) : p.position;
    // The curve scales the start size and leaves the stored record alone, so turning it on or off
    // takes effect at the next draw.
    q.size = p.startSize * (sizeOverLifetimeEnabled ? sizeOverLifetime.Evaluate(life) : 1.0f);
    q.rotation = p.rotation;
    q.color =
        p.startColor * (colorOverLifetimeEnabled ? colorOverLifetime.Evaluate(life) : Color::white);
    batch_.particles.push_back(q);
  }
  // Back to front, as they blend.
  Vector3 eye = context.camera->Position(), forward = context.camera->Forward();
  // Depth is measured along the view direction, not as distance from the eye: with the eye at the
  // origin looking along z, a particle at z 5 goes before one at z 2. The stable sort keeps
  // particles of equal depth in emission order, so they don't swap from frame to frame. The
  // batch's copies are sorted, while particles_ stays oldest first.
  std::stable_sort(
      batch_.particles.begin(), batch_.particles.end(), [&](const Particle& a, const Particle& b) {
        return Vector3::Dot(a.position - eye, forward) > Vector3::Dot(b.position - eye, forward);
      });
  // Both the uv rectangle and the sorted list must be in place before Build makes the quads.
  batch_.uv = sprite && sprite->texture ? sprite->UvRect() : Rect(0, 0, 1, 1);
  batch_.Build(*context.camera);
  std::shared_ptr<Material> material = sharedMaterial();
  // A material set on the system wins, then one made for the sprite's texture, then the default.
  if (!material && sprite && sprite->texture) {
    // Made again when the sprite's texture changes and kept otherwise, so that a frame doesn't
    // normally create a material. The member also keeps it alive, since the item is made from a
    // raw pointer.
    if (!spriteMaterial_ || spriteMaterial_->MainTexture() != sprite->texture) {
      spriteMaterial_ = std::make_shared<Material>(Shader::Get(ShaderKind::Particle));
      spriteMaterial_->name = "Particle-" + sprite->name;
      spriteMaterial_->SetMainTexture(sprite->texture);
    }
    material = spriteMaterial_;
  }
  if (!material) material = DefaultMaterial();
  DrawItem item = MakeItem(&batch_.GetMesh(), 0, material.get());
  item.matrix = Matrix4x4::identity;  // the quads are built in world space
  out.push_back(item);
}

// The names are plain strings, so renaming a member in C++ does not change the name given here.
void MinMaxFloat::Describe(TypeBuilder<MinMaxFloat>& type) {
  type.Name("Engine.MinMaxFloat").Field("min", &MinMaxFloat::min).Field("max", &MinMaxFloat::max);
}

void MinMaxColor::Describe(TypeBuilder<MinMaxColor>& type) {
  type.Name("Engine.MinMaxColor").Field("min", &MinMaxColor::min).Field("max", &MinMaxColor::max);
}

void ParticleBurst::Describe(TypeBuilder<ParticleBurst>& type) {
  type.Name("Engine.ParticleBurst")
      .Field("time", &ParticleBurst::time)
      .Field("count", &ParticleBurst::count)
      .Field("cycles", &ParticleBurst::cycles)
      .Field("repeatInterval", &ParticleBurst::repeatInterval);
}

// The stored members are fields; remainingLifetime is worked out from lifetime and age at each
// call, so it is a property.
void ParticleState::Describe(TypeBuilder<ParticleState>& type) {
  type.Name("Engine.ParticleState")
      .Field("position", &ParticleState::position)
      .Field("velocity", &ParticleState::velocity)
      .Field("age", &ParticleState::age)
      .Field("lifetime", &ParticleState::lifetime)
      .Field("startSize", &ParticleState::startSize)
      .Field("rotation", &ParticleState::rotation)
      .Field("startColor", &ParticleState::startColor)
      .Field("serial", &ParticleState::serial)
      .Property("remainingLifetime", &ParticleState::remainingLifetime);
}

// Settings are described as fields that point straight at the members. Playback state is private
// and is offered through getters such as isPlaying and particleCount, and is changed through
// methods such as Play and Stop.
void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
  type.Name("Engine.ParticleSystem")
      .Base<RendererComponent>()
      .Field("duration", &ParticleSystem::duration)
      .Field("looping", &ParticleSystem::looping)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("startDelay", &ParticleSystem::startDelay)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startRotation", &ParticleSystem::startRotation)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("simulationSpace", &ParticleSystem::simulationSpace)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("useAutoRandomSeed", &ParticleSystem::useAutoRandomSeed)
      .Field("randomSeed", &ParticleSystem::randomSeed)
      .Field("rateOverTime", &ParticleSystem::rateOverTime)
      .Field("bursts", &ParticleSystem::bursts)
      .Field("shape", &ParticleSystem::shape)
      .Field("angle", &ParticleSystem::angle)
      .Field("radius", &ParticleSystem::radius)
      .Field("boxSize", &ParticleSystem::boxSize)
      .Field("colorOverLifetimeEnabled", &ParticleSystem::colorOverLifetimeEnabled)
      .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
      .Field("sizeOverLifetimeEnabled", &ParticleSystem::sizeOverLifetimeEnabled)
      .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
      .Field("sprite", &ParticleSystem::sprite)
      .Property("isPlaying", &ParticleSystem::isPlaying)
      .Property("isStopped", &ParticleSystem::isStopped)
      .Property("isPaused", &ParticleSystem::isPaused)
      .Property("isEmitting", &ParticleSystem::isEmitting)
      .Property("particleCount", &ParticleSystem::particleCount)
      .Method("Play", &ParticleSystem::Play)
      .Method("Stop", &ParticleSystem::Stop)
      .Method("Pause", &ParticleSystem::Pause)
      .Method("Clear", &ParticleSystem::Clear)
      .Method("Emit", &ParticleSystem::Emit)
      .Method("IsAlive", &ParticleSystem::IsAlive);
}

}  // namespace Engine
