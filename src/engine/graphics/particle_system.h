#pragma once
// A particle effect: a small simulation of camera-facing quads that an emitter spawns over time
// and in bursts, from a cone, a sphere or a box, each particle living out its lifetime under
// gravity while its colour and size change. It steps on game time and draws as one batch. Its
// random draws come from a generator seeded from the engine's own, so a seed repeats an effect.

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/curve.h"
#include "engine/base/gradient.h"
#include "engine/base/random.h"
#include "engine/graphics/renderer_component.h"
#include "engine/render/particle_batch.h"
#include "engine/render/sprite.h"

namespace Engine {

// A value drawn uniformly between two ends for each particle; equal ends give a constant.
struct MinMaxFloat {
  float min = 0.0f, max = 0.0f;
  static void Describe(TypeBuilder<MinMaxFloat>& type);
};
struct MinMaxColor {
  Color min = Color::white, max = Color::white;
  static void Describe(TypeBuilder<MinMaxColor>& type);
};
struct ParticleBurst {
  float time = 0.0f;  // seconds into the cycle
  int count = 10;
  int cycles = 1;
  float repeatInterval = 0.01f;
  static void Describe(TypeBuilder<ParticleBurst>& type);
};

enum class ParticleShape { Cone, Sphere, Box };
enum class SimulationSpace { Local, World };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// One live particle's record.
struct ParticleState {
  Vector3 position;  // in the simulation space
  Vector3 velocity;
  float age = 0.0f, lifetime = 1.0f;
  float startSize = 1.0f, rotation = 0.0f;
  Color startColor = Color::white;
  // Counts the system's emissions, so that two particles born alike still differ.
  std::uint32_t serial = 0;

  float startLifetime() const { return lifetime; }
  float remainingLifetime() const { return lifetime - age; }
  // A hash of the whole record: equal records hash alike.
  std::size_t Hash() const;
  bool operator==(const ParticleState&) const = default;

  static void Describe(TypeBuilder<ParticleState>& type);
};

class ParticleSystem : public RendererComponent {
 public:
  // Playback.
  float duration = 5.0f;
  bool looping = true;
  bool playOnAwake = true;
  MinMaxFloat startDelay{0, 0}, startLifetime{1, 1}, startSpeed{1, 1}, startSize{0.1f, 0.1f};
  MinMaxFloat startRotation{0, 0};  // degrees
  MinMaxColor startColor;
  float gravityModifier = 0.0f;  // times 9.81 downward
  SimulationSpace simulationSpace = SimulationSpace::Local;
  int maxParticles = 1000;
  bool useAutoRandomSeed = true;
  std::uint32_t randomSeed = 0;
  // Emission.
  float rateOverTime = 10.0f;
  std::vector<ParticleBurst> bursts;
  // Shape: the cone opens along the object's up axis.
  ParticleShape shape = ParticleShape::Cone;
  float angle = 25.0f;  // the cone's half angle, degrees
  float radius = 0.1f;  // of the cone's base and the sphere
  Vector3 boxSize = Vector3(1, 1, 1);
  // Over each particle's life, multiplying its start values. Both start as a constant 1 (white),
  // so that switching one on without a curve of its own leaves the particles as they were.
  bool colorOverLifetimeEnabled = false;
  Gradient colorOverLifetime;
  bool sizeOverLifetimeEnabled = false;
  AnimationCurve sizeOverLifetime = AnimationCurve({{0, 1}, {1, 1}});
  // The picture every particle shows, cut from its texture (an atlas, say); without one, the
  // material's texture whole. Without a material of its own the system draws the sprite's
  // texture with the particle shader.
  std::shared_ptr<Sprite> sprite;

  // Starts (or resumes) playback; with children, every particle system below too.
  void Play(bool withChildren = true);
  // Playback ends; the live particles play out unless asked to clear.
  void Stop(bool withChildren = true,
            ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  // Freezes playback and particles where they are.
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Emits this many particles at once, playing or not.
  void Emit(int count);
  // Advances the simulation; the frame loop calls it with game time.
  void Step(float deltaTime);

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped; }
  bool isEmitting() const { return state_ == State::Playing; }
  // Playing, or with particles left, here or in a child system.
  bool IsAlive(bool withChildren = true) const;
  int particleCount() const { return int(particles_.size()); }
  // Seconds into the current cycle, the start delay not counted.
  float time() const { return time_; }
  // Oldest first.
  const std::vector<ParticleState>& Particles() const { return particles_; }
  // Copies up to `size` records from the `offset`-th particle on into `out` and gives how many
  // it copied (0 for an offset past the last).
  int GetParticles(ParticleState* out, int size, int offset = 0) const;

  Bounds bounds() const override;
  void Collect(const DrawContext& context, std::vector<DrawItem>& out) override;

  void OnEnable() override;
  void OnUpdate() override;

  static void Describe(TypeBuilder<ParticleSystem>& type);
  // The soft round picture that particles without a material of their own show.
  static std::shared_ptr<Material> DefaultMaterial();

 private:
  enum class State { Stopped, Playing, Paused };
  template <class F>
  void ForSystems(bool withChildren, F f);
  void EmitOne();
  void EmitWindow(float from, float to);
  float Draw(const MinMaxFloat& range);
  Vector3 InsideUnitSphere();

  State state_ = State::Stopped;
  float delayLeft_ = 0.0f;
  float time_ = 0.0f;
  float emitCarry_ = 0.0f;
  std::uint32_t emitted_ = 0;
  RandomState random_ = RandomState::FromSeed(0);
  std::vector<ParticleState> particles_;
  std::shared_ptr<Material> spriteMaterial_;  // made for the sprite's texture
  ParticleBatch batch_;
};

}  // namespace Engine
