#pragma once
// What every texture shares: a size in pixels and how it is sampled. A texture's first row is
// its bottom row, and uv (0, 0) is its bottom-left corner.

#include "engine/render/gpu_resource.h"

namespace Engine {

enum class FilterMode { Point, Bilinear, Trilinear };  // trilinear also makes mipmaps
enum class TextureWrapMode { Repeat, Clamp, Mirror };

class Texture : public GpuResource {
 public:
  int Width() const { return width_; }
  int Height() const { return height_; }

  FilterMode Filter() const { return filter_; }
  void SetFilter(FilterMode mode) {
    filter_ = mode;
    Touch();
  }
  TextureWrapMode Wrap() const { return wrap_; }
  void SetWrap(TextureWrapMode mode) {
    wrap_ = mode;
    Touch();
  }

  virtual bool IsRenderTarget() const { return false; }

 protected:
  Texture(int width, int height);
  int width_, height_;

 private:
  FilterMode filter_ = FilterMode::Bilinear;
  TextureWrapMode wrap_ = TextureWrapMode::Clamp;
};

}  // namespace Engine
