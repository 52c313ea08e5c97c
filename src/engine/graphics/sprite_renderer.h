#pragma once
// A sprite in the world: one quad (or a nine-slice panel) of a sprite, tinted, flipped and sorted
// among the other 2D draws by sorting layer and order. Sprites of one texture share one material
// unless a renderer is given its own, so they batch into one draw. A simple sprite whose material
// carries "_FillAmount" shows only that fraction of itself from the bottom up (a glass filling).

#include <memory>

#include "engine/base/color.h"
#include "engine/graphics/renderer_component.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace Engine {

class Texture;

class SpriteRenderer : public RendererComponent {
 public:
  enum class DrawMode { Simple, Sliced };

  std::shared_ptr<Sprite> sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  Color color() const { return color_; }
  void SetColor(Color color);
  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip);
  bool flipY() const { return flipY_; }
  void SetFlipY(bool flip);
  DrawMode drawMode() const { return drawMode_; }
  void SetDrawMode(DrawMode mode);
  // The drawn size in world units: the sprite's own when simple, this when sliced.
  Vector2 size() const;
  void SetSize(Vector2 size);

  Bounds bounds() const override;
  void Collect(const DrawContext& context, std::vector<DrawItem>& out) override;
  const Mesh& GetMesh();

  static void Describe(TypeBuilder<SpriteRenderer>& type);

  // The material that sprites of this texture share when they have none of their own.
  static std::shared_ptr<Material> DefaultMaterial(const std::shared_ptr<Texture>& texture);
  static void ResetDefaultMaterials();
  static constexpr const char* kFillAmount = "_FillAmount";

 private:
  void Rebuild();
  // The fraction of the height shown: the material's fill amount, or all of it.
  float Fill() const;

  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::white;
  bool flipX_ = false, flipY_ = false;
  DrawMode drawMode_ = DrawMode::Simple;
  Vector2 size_ = Vector2(1, 1);
  Mesh mesh_;
  bool dirty_ = true;
  float builtFill_ = 1;  // the fill the mesh was built with
};

}  // namespace Engine
