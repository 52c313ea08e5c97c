#pragma once
// Turns per-vertex bone influences gathered by code into the skinning data of a mesh drawn by a
// skinned renderer: the renderer's bone list, four bone slots of weights per vertex, and one bind
// pose per bone. Influences are kept per vertex in the order bones were first added, and that
// order decides the bone list and the slots.

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/ordered_map.h"

namespace Engine {
class Mesh;
class SkinnedMeshRenderer;
class Transform;
}  // namespace Engine

namespace Lumora::RiggingUtils {

class VertexRigData {
 public:
  // Bone → weight in the order the bones were first added; dead bones are skipped when rigged.
  using Influences = std::vector<std::pair<Engine::Ref<Engine::Transform>, float>>;

  // A negative weight is ignored; otherwise t's weight is set (replacing an earlier one).
  void AddInfluence(int index, Engine::Transform* t, float weight);
  void RemoveInfluence(int index, const Engine::Transform* t);
  void ClearInfluence(int index);
  // The stored influences themselves, or null when the vertex has none.
  Influences* GetInfluences(int index) const;
  // -1 when the vertex or the bone has no weight.
  float GetInfluence(int index, const Engine::Transform* t) const;
  // Takes other's vertex entries, replacing ours of the same index; the entries are shared.
  void Append(const VertexRigData& other);
  // Weights divided by their sum, when the sum is not 0.
  void NormalizeInfluences(int index);
  // Heaviest bones first (ties keep their order), cut so that the kept weights reach exactly 1.
  void TrimInfluences(int index);
  // The live bones in order of first appearance, and each bone's position in that list.
  void GenerateIndexMap(std::vector<Engine::Transform*>& array,
                        std::unordered_map<const Engine::Transform*, int>& dict) const;

  const Engine::OrderedDictionary<int, std::shared_ptr<Influences>>& Entries() const {
    return data;
  }

 private:
  Engine::OrderedDictionary<int, std::shared_ptr<Influences>> data;
};

// Sets the renderer's bones to the bone list, and gives the mesh a weight record per vertex
// (entries past the vertex count get none, though their bones are listed; unused slots stay at
// bone 0 with weight 0) and bind poses of each bone's world-to-local matrix times the renderer's
// local-to-world matrix. The mesh is not put into the renderer.
void Rig(Engine::SkinnedMeshRenderer& smr, Engine::Mesh& mesh, const VertexRigData& data);

}  // namespace Lumora::RiggingUtils
