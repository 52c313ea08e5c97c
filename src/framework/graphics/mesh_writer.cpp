/*
 * Hands the staging lists of the selected channels to an engine mesh, reading the lists without
 * changing them, so the same data can be written again with another selection.
 */
#include "framework/graphics/mesh_writer.h"

#include "engine/render/mesh.h"

namespace Lumora {

void MeshWriter::Write(Engine::Mesh& mesh, std::optional<MeshProp> overrideProps) const {
  const MeshProp props = overrideProps.value_or(WriteProps);
  bool any = false;
  auto selected = [&](MeshProp p) {
    bool on = MeshPropExt::Contains(props, p);
    any = any || on;
    return on;
  };
  if (selected(MeshProp::Verts)) mesh.SetVertices(Verts);
  if (selected(MeshProp::Norms)) mesh.SetNormals(Norms);
  if (selected(MeshProp::Tris)) mesh.SetTriangles(Tris, SubmeshIndex);
  const std::vector<Engine::Vector2>* uvs[] = {&UV1s, &UV2s, &UV3s, &UV4s,
                                               &UV5s, &UV6s, &UV7s, &UV8s};
  for (int c = 0; c < 8; c++) {
    // The UV flags are taken as consecutive bits: c = 2 shifts UV1s twice, which tests the flag of
    // UV3s and sends that list to UV channel 2.
    if (selected(MeshProp(int(MeshProp::UV1s) << c))) mesh.SetUVs(c, *uvs[c]);
  }
  if (selected(MeshProp::Colors)) mesh.SetColors(Colors);
  if (selected(MeshProp::Tangents)) mesh.SetTangents(Tangents);
  if (!any) return;
  // The engine uploads a changed mesh when it next draws it and keeps the CPU copy readable.
  if (PostOptimize) mesh.Optimize();
}

}  // namespace Lumora
