/*
 * Turns a sprite and its settings into a mesh and hands it out as one draw. The setters only mark
 * the mesh stale; Collect asks GetMesh, which rebuilds it once however many settings changed. The
 * fill amount lives in the material, which can change without any setter here, so GetMesh compares
 * it with the value last built. Bounds are worked out from the size and pivot alone and need no
 * built mesh. Renderers without a material of their own draw from one map of default materials.
 */
#include "engine/graphics/sprite_renderer.h"

#include <algorithm>
#include <map>

#include "engine/graphics/mesh_renderer.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

// Keyed by the texture's resource id, which is never reused, rather than by its address.
std::map<std::uint64_t, std::shared_ptr<Material>>& Defaults() {
  static std::map<std::uint64_t, std::shared_ptr<Material>> defaults;
  return defaults;
}

}  // namespace

std::shared_ptr<Material> SpriteRenderer::DefaultMaterial(const std::shared_ptr<Texture>& texture) {
  // Sprites without a texture meet in the slot of key 0.
  std::uint64_t key = texture ? texture->ResourceId() : 0;
  auto& slot = Defaults()[key];
  if (!slot) {
    slot = std::make_shared<Material>(Shader::Get(ShaderKind::Sprite));
    slot->name = "Sprite";
    if (texture) slot->SetMainTexture(texture);
  }
  return slot;
}

void SpriteRenderer::ResetDefaultMaterials() { Defaults().clear(); }

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
  sprite_ = std::move(sprite);
  dirty_ = true;
}
void SpriteRenderer::SetColor(Color color) {
  color_ = color;
  dirty_ = true;
}
void SpriteRenderer::SetFlipX(bool flip) {
  flipX_ = flip;
  dirty_ = true;
}
void SpriteRenderer::SetFlipY(bool flip) {
  flipY_ = flip;
  dirty_ = true;
}
void SpriteRenderer::SetDrawMode(DrawMode mode) {
  drawMode_ = mode;
  dirty_ = true;
}
void SpriteRenderer::SetSize(Vector2 size) {
  size_ = size;
  dirty_ = true;
}

Vector2 SpriteRenderer::size() const {
  // A sliced panel, or a renderer with no sprite yet, answers with the size that was set; a simple
  // sprite ignores it.
  if (drawMode_ == DrawMode::Sliced || !sprite_) return size_;
  return sprite_->Size();
}

float SpriteRenderer::Fill() const {
  const std::shared_ptr<Material> material = sharedMaterial();
  // A material without the property shows the whole sprite. Amounts outside 0 to 1 are clamped, so
  // 1.5 counts as full.
  if (!material || !material->HasProperty(kFillAmount)) return 1;
  return std::clamp(material->GetFloat(kFillAmount), 0.0f, 1.0f);
}

void SpriteRenderer::Rebuild() {
  dirty_ = false;
  // Recorded before the return for a missing sprite, or GetMesh would see a difference and rebuild
  // on each call.
  builtFill_ = Fill();
  mesh_.Clear();
  if (!sprite_) return;
  if (drawMode_ == DrawMode::Sliced) {
    // The pivot is a fraction of the panel: (0.5, 0.5) of a 4 by 2 panel is (2, 1), so the
    // geometry is shifted by (-2, -1) to put the pivot at the origin.
    Vector2 pivot(sprite_->pivot.x * size_.x, sprite_->pivot.y * size_.y);
    SpriteGeometry::AppendSliced(mesh_, *sprite_, size_, color_, Vector2() - pivot);
  } else {
    SpriteGeometry::AppendSimple(mesh_, *sprite_, color_);
    if (builtFill_ < 1) {
      // The top edge comes down to the fill, and the picture is cut there rather than squeezed.
      const Vector2 size = sprite_->Size();
      const float bottom = -sprite_->pivot.y * size.y;
      const Rect uv = sprite_->UvRect();
      std::vector<Vector3> vertices = mesh_.Vertices();
      std::vector<Vector2> uvs = mesh_.Uv();
      for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Distances from the bottom edge shrink by the fill. With height 2, pivot 0.5 and fill
        // 0.25 the bottom is -1 and stays, while the top goes from 1 to -0.5. The texture
        // coordinates shrink by the same share, which keeps the picture's scale.
        vertices[i].y = bottom + (vertices[i].y - bottom) * builtFill_;
        uvs[i].y = uv.y + (uvs[i].y - uv.y) * builtFill_;
      }
      mesh_.SetVertices(std::move(vertices));
      mesh_.SetUv(std::move(uvs));
    }
  }
  if (!flipX_ && !flipY_) return;
  // Mirrored about the pivot; a single mirror turns the faces, so the triangles turn back.
  std::vector<Vector3> vertices = mesh_.Vertices();
  for (Vector3& v : vertices) v = Vector3(flipX_ ? -v.x : v.x, flipY_ ? -v.y : v.y, v.z);
  std::vector<int> triangles = mesh_.GetTriangles(0);
  if (flipX_ != flipY_) {
    // Exchanging two corners reverses a triangle's winding. Flipping both ways is a half turn,
    // which keeps the winding, so it skips this.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
      std::swap(triangles[i + 1], triangles[i + 2]);
  }
  mesh_.SetVertices(std::move(vertices));
  mesh_.SetTriangles(std::move(triangles));
}

const Mesh& SpriteRenderer::GetMesh() {
  if (dirty_ || Fill() != builtFill_) Rebuild();
  return mesh_;
}

Bounds SpriteRenderer::bounds() const {
  if (!sprite_) return RendererComponent::bounds();
  Vector2 s = size();
  Vector2 pivot = sprite_->pivot;
  // The centre lies off the origin by how far the pivot is from the middle: pivot (0, 0) and size
  // (2, 4) give (1, 2). A partial fill does not shrink these bounds.
  Bounds local(Vector3((0.5f - pivot.x) * s.x, (0.5f - pivot.y) * s.y, 0), Vector3(s.x, s.y, 0));
  if (flipX_) local.center.x = -local.center.x;
  if (flipY_) local.center.y = -local.center.y;
  return TransformBounds(local, GetTransform().localToWorldMatrix());
}

void SpriteRenderer::Collect(const DrawContext&, std::vector<DrawItem>& out) {
  if (!sprite_) return;
  const Mesh& mesh = GetMesh();
  std::shared_ptr<Material> material = sharedMaterial();
  if (!material) {
    material = DefaultMaterial(sprite_->texture);
  } else if (!material->MainTexture() && sprite_->texture) {
    // A material made for sprites (a fill, say) reads the sprite's picture when it has none.
    material->SetMainTexture(sprite_->texture);
  }
  // The item gets plain pointers; the mesh belongs to this renderer, and a default material stays
  // alive through the map after the local pointer is gone.
  out.push_back(MakeItem(&mesh, 0, material.get()));
}

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
  type.Name("Engine.SpriteRenderer")
      .Base<RendererComponent>()
      .Property("sprite", &SpriteRenderer::sprite, &SpriteRenderer::SetSprite)
      .Property("color", &SpriteRenderer::color, &SpriteRenderer::SetColor)
      .Property("flipX", &SpriteRenderer::flipX, &SpriteRenderer::SetFlipX)
      .Property("flipY", &SpriteRenderer::flipY, &SpriteRenderer::SetFlipY)
      .Property("drawMode", &SpriteRenderer::drawMode, &SpriteRenderer::SetDrawMode)
      .Property("size", &SpriteRenderer::size, &SpriteRenderer::SetSize);
}

}  // namespace Engine
