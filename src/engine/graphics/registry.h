#pragma once
// The live sets of cameras, renderers and lights that the render system reads each frame. A
// component joins when it is enabled and leaves when disabled, so a frame never walks the scene
// tree; each set keeps the order in which its members joined.

#include <algorithm>
#include <vector>

namespace Engine {

template <class T>
class Registry {
 public:
  void Add(T* item) {
    if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
  }
  void Remove(T* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it != items_.end()) items_.erase(it);
  }
  const std::vector<T*>& Items() const { return items_; }
  void Clear() { items_.clear(); }

 private:
  std::vector<T*> items_;
};

}  // namespace Engine

namespace Engine {

class CameraComponent;
class RendererComponent;
class Light;
class RenderSettings;

namespace GraphicsRegistry {
Registry<CameraComponent>& Cameras();
Registry<RendererComponent>& Renderers();
Registry<Light>& Lights();
Registry<RenderSettings>& Settings();
}  // namespace GraphicsRegistry

}  // namespace Engine
