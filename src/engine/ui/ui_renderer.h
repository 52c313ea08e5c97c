#pragma once
// Turns the screen-space canvases into draws for the renderer: each canvas in order, its graphics
// in hierarchy order, moved to screen pixels, clipped to their masks and faded by their groups,
// with neighbours that share a texture merged into one mesh, so a panel costs a few draw calls.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"

namespace Engine {

class Canvas;
class Graphic;
struct WalkState;
class Material;
class Mesh;
class Texture;

class UiRenderer {
 public:
  UiRenderer();
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Lays the canvases out, then appends one camera for the interface and its draws. The meshes
  // stay valid until the next call.
  void AppendTo(Frame& frame);

  // The layer the interface draws on, kept out of the world cameras' masks.
  int layer = 5;
  // Draws of the last call, for tests and statistics.
  int LastDrawCount() const { return int(used_); }

 private:
  struct Batch;
  struct Piece;
  void AppendCanvas(Canvas& canvas, Frame& frame, int canvasIndex);
  bool BuildPiece(Graphic& graphic, const WalkState& state, bool world, Piece& piece);
  Material& MaterialFor(const std::shared_ptr<Texture>& texture);
  Batch& NextBatch();

  std::vector<std::unique_ptr<Batch>> batches_;
  std::size_t used_ = 0;
  struct Cached;
  std::vector<Cached> materials_;
  std::shared_ptr<Material> untextured_;
};

namespace UiLayout {
// Sizes every root canvas to the screen and runs the layout groups and fitters under them.
void UpdateAll();
// Runs UpdateAll after every frame's late update, so that layouts are current for hit tests and
// tools even when nothing draws. Returns the frame hook's id.
std::uint64_t InstallFrameHook();
}  // namespace UiLayout

}  // namespace Engine
