/*
 * Swirls a repeating gradient around a list of points that the pointer feeds. Step does nothing
 * until Setup has built the texture, writer and liquify together. It ages and applies the listed
 * points before it follows the pointer, so a new point first acts on the next Step. After a change
 * of pixelSize, Setup must run again, because AddTwirlPoint and PixelRadius read the field
 * directly while the texture keeps its old size.
 */
#include "showcase/texture_liquify_test.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/camera_component.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/time.h"
#include "framework/util/line_equation.h"
#include "framework/util/vector_extensions.h"

using namespace Engine;

namespace Lumora {

void TextureLiquifyTest::Setup() {
  tex_.reset();
  sprite_.reset();
  const int n = std::max(pixelSize, 1);
  tex_ = std::make_shared<Texture2D>(n, n);
  std::vector<Color> pixels(std::size_t(n) * std::size_t(n));
  auto frac = [](float v) { return v - std::floor(v); };
  for (int y = 0; y < n; y++) {
    for (int x = 0; x < n; x++) {
      // Red climbs from 0 towards 1 three times across the width, green likewise up the height:
      // with n = 512, x = 256 gives 1.5 and so a red of 0.5.
      pixels[std::size_t(x + y * n)] =
          Color(frac(3.0f * float(x) / float(n)), frac(3.0f * float(y) / float(n)), 0, 1);
    }
  }
  tex_->SetPixels(pixels);
  tex_->Apply();
  sprite_ = std::make_shared<Engine::Sprite>();
  sprite_->texture = tex_;
  sprite_->rect = Rect(0, 0, float(n), float(n));
  sprite_->pivot = Vector2(0.5f, 0.5f);
  sprite_->pixelsPerUnit = float(n);
  if (sr) sr->SetSprite(sprite_);
  writer_ = std::make_unique<TextureWriter>(n, n);
  writer_->Read(*tex_);
  writer_->DirtyNone();
  liquify_ = std::make_unique<TextureLiquify>();
  // The pointer carries no ownership; writer_ is declared before liquify_ and so is destroyed
  // after it.
  liquify_->SetWriter(writer_.get());
  liquify_->ColorBlending = allowMixing;
}

void TextureLiquifyTest::OnUpdate() { Step(Time::DeltaTime()); }

void TextureLiquifyTest::Step(float dt) {
  if (!tex_ || !liquify_) return;
  if (twirling) {
    // With a duration of 2, a dt of 0.5 takes off 0.25; a duration of 0 or less takes off the
    // whole 1, which ends a point at its first ageing.
    for (TwirlPoint& p : TwirlPoints) p.factor -= duration > 0 ? dt / duration : 1;
    std::erase_if(TwirlPoints, [](const TwirlPoint& p) { return p.factor <= 0; });
    for (auto it = TwirlPoints.rbegin(); it != TwirlPoints.rend(); ++it) {
      if (it->factor <= 0) continue;
      float amount = twirlSpeed * lifeCurve.Evaluate(it->factor) * dt;
      if (amount < twirlThreshold) continue;
      liquify_->Twirl(it->point.x, it->point.y, PixelRadius(), amount);
      writer_->Write(*tex_);
    }
    tex_->Apply();
  }
  FollowPointer();
}

void TextureLiquifyTest::FollowPointer() {
  if (Input::GetMouseButton(PointerButton::Left)) {
    CameraComponent* camera = CameraComponent::Main();
    std::optional<Vector3> hit;
    if (camera) {
      Vector2 m = Input::MousePosition();
      Ray ray = camera->ScreenPointToRay(Vector3(m.x, m.y, 0));
      hit = LineEquation(ray.origin, ray.direction()).EvaluateAt({}, 0.0f);
    }
    if (hit) {
      Vector2 p(hit->x, hit->z);
      // A long move is filled in: with step 0.05 and a length of 0.12, points land at 0, 0.05 and
      // 0.1. An infinite length has to be kept out, as the loop's condition would never fail.
      if (step > 0 && LastPoint && (p - *LastPoint).magnitude() >= step &&
          std::isfinite((p - *LastPoint).magnitude())) {
        Vector2 from = *LastPoint;
        float length = (p - from).magnitude();
        // Counted in whole steps, so a step lost against a long path still ends the walk.
        for (int k = 0; float(k) * step <= length; k++) {
          Vector2 at = Vector2::Lerp(from, p, float(k) * step / length);
          if (twirling) AddTwirlPoint(at);
          LastPoint = at;
        }
      } else if (twirling) {
        AddTwirlPoint(p);
      }
      LastPoint = p;
    }
  }
  // Otherwise the next press would be joined to the end of this stroke.
  if (Input::GetMouseButtonUp(PointerButton::Left)) LastPoint.reset();
}

void TextureLiquifyTest::AddTwirlPoint(Vector2 p) {
  Vector2Int pixel = MathExtensions::Floored(p * float(pixelSize));
  // A pixel already listed moves to the end with a full factor, so a resting pointer renews one
  // point instead of filling the list.
  std::erase_if(TwirlPoints, [&](const TwirlPoint& t) { return t.point == pixel; });
  TwirlPoints.push_back({pixel, 1});
  // The oldest points are at the front: 21 under a limit of 20 lose one, and a negative limit
  // empties the list.
  if (int(TwirlPoints.size()) > maxTwirlPoints) {
    TwirlPoints.erase(TwirlPoints.begin(), TwirlPoints.begin() + (int(TwirlPoints.size()) -
                                                                  std::max(maxTwirlPoints, 0)));
  }
}

void TextureLiquifyTest::Describe(TypeBuilder<TextureLiquifyTest>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("sr", &TextureLiquifyTest::sr)
      .Field("allowMixing", &TextureLiquifyTest::allowMixing)
      .Field("pixelSize", &TextureLiquifyTest::pixelSize)
      .Field("radius", &TextureLiquifyTest::radius)
      .Field("step", &TextureLiquifyTest::step)
      .Field("duration", &TextureLiquifyTest::duration)
      .Field("lifeCurve", &TextureLiquifyTest::lifeCurve)
      .Field("twirling", &TextureLiquifyTest::twirling)
      .Field("twirlSpeed", &TextureLiquifyTest::twirlSpeed)
      .Field("twirlThreshold", &TextureLiquifyTest::twirlThreshold)
      .Field("maxTwirlPoints", &TextureLiquifyTest::maxTwirlPoints)
      .Method("Setup", &TextureLiquifyTest::Setup);
}

}  // namespace Lumora
