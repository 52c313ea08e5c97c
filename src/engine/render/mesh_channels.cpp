/*
 * Maps texture channel numbers to their arrays and renumbers vertices by first use. Optimize
 * builds one order list and applies it to every vertex array, so that positions, normals, colours,
 * uvs, tangents and bone weights still describe the same vertex.
 */
#include <numeric>
#include <stdexcept>
#include <string>

#include "engine/render/mesh.h"

namespace Engine {

const std::vector<Vector2>& Mesh::GetUVs(int channel) const {
  if (channel == 0) return uv_;
  if (channel == 1) return uv2_;
  if (channel < 0 || channel >= kUvChannels) {
    throw std::out_of_range("no texture channel " + std::to_string(channel));
  }
  return extraUvs_[channel - 2];
}

void Mesh::SetUVs(int channel, std::vector<Vector2> uvs) {
  if (channel == 0) return SetUv(std::move(uvs));
  if (channel == 1) return SetUv2(std::move(uvs));
  if (channel < 0 || channel >= kUvChannels) {
    throw std::out_of_range("no texture channel " + std::to_string(channel));
  }
  CheckLength(uvs.size(), "uv");
  // Channels 2 to 7 are stored from slot 0, so channel 5 is slot 3.
  extraUvs_[channel - 2] = std::move(uvs);
  Touch();
}

namespace {

template <class T>
void Reorder(std::vector<T>& array, const std::vector<int>& order) {
  // An array the mesh lacks stays empty; reading it by the order would run past its end.
  if (array.empty()) return;
  std::vector<T> moved;
  moved.reserve(array.size());
  for (int old : order) moved.push_back(array[std::size_t(old)]);
  array = std::move(moved);
}

}  // namespace

void Mesh::Optimize() {
  const int count = VertexCount();
  std::vector<int> newIndex(std::size_t(count), -1), order;
  order.reserve(std::size_t(count));
  for (auto& triangles : subMeshes_) {
    for (int& index : triangles) {
      int& mapped = newIndex[std::size_t(index)];
      // With triangles 2 0 3 over four vertices, 2 becomes 0, 0 becomes 1 and 3 becomes 2; the
      // loop below appends the unused 1, and order ends as 2 0 3 1.
      if (mapped < 0) {
        mapped = int(order.size());
        order.push_back(index);
      }
      index = mapped;
    }
  }
  for (int i = 0; i < count; i++) {
    if (newIndex[std::size_t(i)] < 0) order.push_back(i);
  }
  Reorder(vertices_, order);
  Reorder(normals_, order);
  Reorder(colors_, order);
  Reorder(uv_, order);
  Reorder(uv2_, order);
  Reorder(tangents_, order);
  Reorder(boneWeights_, order);
  for (auto& uvs : extraUvs_) Reorder(uvs, order);
  Touch();
}

}  // namespace Engine
