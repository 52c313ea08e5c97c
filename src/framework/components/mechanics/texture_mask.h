#pragma once
// A mask of cells shown through an RGBA texture: each cell holds an amount from 0 to 1, and its
// texel shows opaque red scaled by it. Cells can be partly or wholly kept from masking; the mask
// keeps the sum of its amounts, so that the covered share and completion cost nothing to read. A
// host maps positions to cells, changes them in batches with one upload, and owns the mask.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/reflect/type_builder_fwd.h"

namespace Engine {
class Texture2D;
}

namespace Lumora {

class TextureMask {
 public:
  enum class MaskOperation { Set = 0, Shift = 1, Max = 2, Min = 3 };
  using TexelAction = std::function<void(std::span<Engine::Color32> texels)>;

  // A square mask of size × size cells.
  TextureMask(int size, float doneRatio, std::optional<Engine::Color> clearColor = {});
  // A w × h texture of which the first l texels (l at most w × h) are cells; the texture starts
  // in the clear colour, transparent black when none is given. Throws std::invalid_argument for
  // a negative size or a length the texture cannot hold.
  TextureMask(int w, int h, int l, float doneRatio, std::optional<Engine::Color> clearCol = {});

  // Set at construction; not to be changed after it.
  int width = 0;
  int height = 0;
  int length = 0;
  Engine::Color clearColor = Engine::Color::clear;

  float doneThreshold = 0;  // the covered share at which the mask is done
  std::shared_ptr<Engine::Texture2D> tex;
  bool dirty = false;              // texels changed and not yet uploaded
  std::vector<float> masked;       // the amount of each cell
  std::vector<float> nonMaskable;  // the protected share of each cell: it masks to 1 − share

  float maskedCount() const { return _maskedCount; }
  float nonMaskableCount() const { return _nonMaskableCount; }

  // Back to the fresh state, uploaded; dirty is left set all the same.
  void Reset();
  // Neither clamps nor touches the cell's amount or texel.
  void SetNonMaskable(int i, float v);
  float GetNonMaskable(int i) const { return nonMaskable.at(i); }
  float GetMask(int i) const { return masked.at(i); }

  // Calls the action with the texture's own texels, then uploads (apply) or marks them dirty.
  void Modify(const TexelAction& action, bool apply);
  // Changes cell i inside a Modify action; writes the texel and the sums, nothing else. A NaN
  // amount throws std::invalid_argument.
  void Mask(std::span<Engine::Color32> arr, int i, float m, MaskOperation op);
  void MaskAll(bool apply);

  // i is set in every case (-1 when no int holds it); true when (x, y) is a cell.
  bool GetIndex(int x, int y, int& i) const;
  // The same for texture coordinates from 0 to 1, truncated toward zero. A NaN coordinate throws
  // std::invalid_argument; one far off the texture is simply outside it.
  bool GetIndexFloat(float x, float y, int& i) const;

  void Apply();
  // Uploads when dirty, and tells whether it did.
  bool TryApply();
  // Frees the texture at once; the mask is not to be used after it.
  void Destroy() { tex.reset(); }

  // The covered share of the maskable area, 0 to 1.
  float maskedRatio() const;
  // The progress toward done, 0 to 1.
  float doneRatio() const;
  bool isDone() const { return maskedRatio() >= doneThreshold; }

  static void Describe(Engine::TypeBuilder<TextureMask>& type);

 private:
  static const Engine::Color32 MaskedColor;
  Engine::Texture2D& Texture() const;
  void Fill();

  float _maskedCount = 0;
  float _nonMaskableCount = 0;
};

}  // namespace Lumora
