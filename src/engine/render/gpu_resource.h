#pragma once
// Something with a copy on the GPU: a mesh, a texture or a render target. Each has an id that a
// back end keys its copy by, and a version that moves with every change to upload. Ids are never
// reused, so a back end never mistakes a new object for a freed one at the same address.

#include <cstdint>
#include <vector>

namespace Engine {

class GpuResource {
 public:
  GpuResource();
  GpuResource(const GpuResource& other);
  GpuResource& operator=(const GpuResource& other);
  virtual ~GpuResource();

  std::uint64_t ResourceId() const { return id_; }
  // Changes whenever the CPU-side data changes; a back end uploads when its copy is older.
  std::uint32_t Version() const { return version_; }

 protected:
  void Touch() { ++version_; }

 private:
  std::uint64_t id_;
  std::uint32_t version_ = 1;
};

namespace GpuResources {

// The ids of resources destroyed since the last call; a back end frees their copies.
std::vector<std::uint64_t> TakeReleased();

}  // namespace GpuResources
}  // namespace Engine
