#include "framework/tools/rigging_utils.h"

#include <algorithm>

#include "engine/graphics/skinned_mesh_renderer.h"
#include "engine/render/mesh.h"
#include "engine/scene/transform.h"

namespace Lumora::RiggingUtils {

using Engine::Transform;

namespace {
auto FindBone(VertexRigData::Influences& influences, const Transform* t) {
  return std::find_if(influences.begin(), influences.end(),
                      [t](const auto& entry) { return entry.first.Raw() == t; });
}
}  // namespace

void VertexRigData::AddInfluence(int index, Transform* t, float weight) {
  if (weight < 0) return;
  std::shared_ptr<Influences>& entry = data[index];
  if (!entry) entry = std::make_shared<Influences>();
  const auto found = FindBone(*entry, t);
  if (found != entry->end()) {
    found->second = weight;
  } else {
    entry->emplace_back(Engine::Ref<Transform>(t), weight);
  }
}

void VertexRigData::RemoveInfluence(int index, const Transform* t) {
  if (Influences* entry = GetInfluences(index)) {
    const auto found = FindBone(*entry, t);
    if (found != entry->end()) entry->erase(found);
  }
}

void VertexRigData::ClearInfluence(int index) { data.Remove(index); }

VertexRigData::Influences* VertexRigData::GetInfluences(int index) const {
  const std::shared_ptr<Influences>* entry = data.Find(index);
  return entry ? entry->get() : nullptr;
}

float VertexRigData::GetInfluence(int index, const Transform* t) const {
  Influences* entry = GetInfluences(index);
  if (!entry) return -1.0f;
  const auto found = FindBone(*entry, t);
  return found == entry->end() ? -1.0f : found->second;
}

void VertexRigData::Append(const VertexRigData& other) {
  for (const auto& [index, entry] : other.data) data[index] = entry;
}

void VertexRigData::NormalizeInfluences(int index) {
  Influences* entry = GetInfluences(index);
  if (!entry) return;
  float sum = 0;
  for (const auto& bone : *entry) sum += bone.second;
  if (sum == 0) return;
  for (auto& bone : *entry) bone.second /= sum;
}

void VertexRigData::TrimInfluences(int index) {
  Influences* entry = GetInfluences(index);
  if (!entry) return;
  Influences sorted = *entry;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  Influences kept;
  float sum = 0;
  for (auto& bone : sorted) {
    if (sum >= 1) break;
    sum += bone.second;
    if (sum > 1) {
      bone.second -= sum - 1;
      sum = 1;
    }
    kept.push_back(bone);
  }
  *entry = std::move(kept);
}

void VertexRigData::GenerateIndexMap(std::vector<Transform*>& array,
                                     std::unordered_map<const Transform*, int>& dict) const {
  array.clear();
  dict.clear();
  for (const auto& [index, entry] : data) {
    for (const auto& [bone, weight] : *entry) {
      Transform* t = bone.Get();
      if (!t || dict.contains(t)) continue;
      dict.emplace(t, int(array.size()));
      array.push_back(t);
    }
  }
}

void Rig(Engine::SkinnedMeshRenderer& smr, Engine::Mesh& mesh, const VertexRigData& data) {
  std::vector<Transform*> bones;
  std::unordered_map<const Transform*, int> indexOf;
  data.GenerateIndexMap(bones, indexOf);
  smr.bones.assign(bones.begin(), bones.end());
  std::vector<Engine::BoneWeight> records(std::size_t(mesh.VertexCount()));
  for (const auto& [index, entry] : data.Entries()) {
    if (index < 0 || index >= mesh.VertexCount()) continue;
    Engine::BoneWeight& record = records[std::size_t(index)];
    int slot = 0;
    for (const auto& [bone, weight] : *entry) {
      const auto found = indexOf.find(bone.Get());
      if (found == indexOf.end()) continue;
      if (slot > 3) break;
      record.boneIndex[std::size_t(slot)] = found->second;
      record.weight[std::size_t(slot)] = weight;
      ++slot;
    }
  }
  mesh.SetBoneWeights(std::move(records));
  const Engine::Matrix4x4& rendererToWorld = smr.GetTransform().localToWorldMatrix();
  mesh.bindposes.clear();
  for (const Transform* bone : bones) {
    mesh.bindposes.push_back(bone->worldToLocalMatrix() * rendererToWorld);
  }
}

}  // namespace Lumora::RiggingUtils
