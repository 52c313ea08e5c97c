#pragma once
// Tries the twirl out: a gradient texture on a sprite, twirled along the pointer's path on the
// ground while the primary button is held; each twirl point fades over its life.

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/graphics/texture_liquify.h"

namespace Engine {
class SpriteRenderer;
class Texture2D;
struct Sprite;
}  // namespace Engine

namespace Lumora {

class TextureLiquifyTest : public Engine::Component {
 public:
  struct TwirlPoint {
    Engine::Vector2Int point;
    float factor = 1;
  };

  Engine::Ref<Engine::SpriteRenderer> sr;
  bool allowMixing = false;
  int pixelSize = 512;
  float radius = 0.075f;
  float step = 0.05f;
  float duration = 1;
  Engine::AnimationCurve lifeCurve;
  bool twirling = false;
  float twirlSpeed = 60;
  float twirlThreshold = 3;
  int maxTwirlPoints = 20;

  const std::shared_ptr<Engine::Texture2D>& Tex() const { return tex_; }
  const std::shared_ptr<Engine::Sprite>& Sprite() const { return sprite_; }
  TextureLiquify* Liquify() const { return liquify_.get(); }
  TextureWriter* Writer() const { return writer_.get(); }
  std::optional<Engine::Vector2> LastPoint;
  std::vector<TwirlPoint> TwirlPoints;
  int PixelRadius() const { return int(radius * float(pixelSize)); }

  // Makes the gradient texture, its sprite, the writer and the twirl.
  void Setup();
  // Ages the points and twirls around each; then follows the pointer.
  void Step(float dt);
  // p in world units on the ground, one unit across the texture.
  void AddTwirlPoint(Engine::Vector2 p);

  static void Describe(Engine::TypeBuilder<TextureLiquifyTest>& type);

 protected:
  void OnLoaded() override { Setup(); }
  void OnUpdate() override;

 private:
  void FollowPointer();

  std::shared_ptr<Engine::Texture2D> tex_;
  std::shared_ptr<Engine::Sprite> sprite_;
  std::unique_ptr<TextureWriter> writer_;
  std::unique_ptr<TextureLiquify> liquify_;
};

}  // namespace Lumora
