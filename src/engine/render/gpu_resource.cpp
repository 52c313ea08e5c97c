#include "engine/render/gpu_resource.h"

namespace Engine {
namespace {

std::uint64_t nextId = 1;
std::vector<std::uint64_t> released;

}  // namespace

GpuResource::GpuResource() : id_(nextId++) {}

// A copy is a new resource with data of its own to upload.
GpuResource::GpuResource(const GpuResource&) : id_(nextId++) {}

GpuResource& GpuResource::operator=(const GpuResource&) {
  Touch();
  return *this;
}

GpuResource::~GpuResource() { released.push_back(id_); }

std::vector<std::uint64_t> GpuResources::TakeReleased() {
  std::vector<std::uint64_t> ids;
  ids.swap(released);
  return ids;
}

}  // namespace Engine
