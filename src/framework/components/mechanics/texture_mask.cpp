/*
 * Keeps each cell's amount, its texel and a running sum in step, so that progress is read without
 * walking the cells. A caller finds a cell with GetIndex or GetIndexFloat, then calls Mask on it
 * inside a Modify action, which supplies the texels and afterwards uploads them or sets dirty for
 * a later TryApply. Protected shares belong in place before masking starts, because Mask reads
 * them only when it writes a cell. Once Destroy has run, an access to the texture throws
 * std::logic_error.
 */
#include "framework/components/mechanics/texture_mask.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/reflect/type_builder.h"
#include "engine/render/texture_2d.h"
#include "framework/util/math_utils.h"

namespace Lumora {

const Engine::Color32 TextureMask::MaskedColor{255, 0, 0, 255};

TextureMask::TextureMask(int size, float doneRatio, std::optional<Engine::Color> clearColor)
    : TextureMask(size, size, size * size, doneRatio, clearColor) {}

TextureMask::TextureMask(int w, int h, int l, float doneRatio,
                         std::optional<Engine::Color> clearCol)
    : width(w), height(h), length(l), doneThreshold(doneRatio) {
  // The product is taken in 64 bits, since w * h can overflow an int. A negative square size
  // squares to a positive length, but w < 0 still rejects it.
  if (w < 0 || h < 0 || l < 0 || static_cast<long long>(l) > static_cast<long long>(w) * h)
    throw std::invalid_argument(
        "a texture mask needs a size of at least 0 and at most one cell "
        "a texel");
  // Fill reads both clearColor and tex, so the two must be set before it runs.
  clearColor = clearCol.value_or(Engine::Color::clear);
  tex = std::make_shared<Engine::Texture2D>(w, h);
  Fill();
  masked.assign(l, 0.0f);
  nonMaskable.assign(l, 0.0f);
}

Engine::Texture2D& TextureMask::Texture() const {
  if (!tex) throw std::logic_error("the texture mask's texture was destroyed");
  return *tex;
}

void TextureMask::Fill() {
  std::span<Engine::Color32> texels = Texture().GetRawTextureData();
  // Clears the whole texture, including texels past length that belong to no cell.
  std::fill(texels.begin(), texels.end(), Engine::Color32(clearColor));
  Apply();
}

void TextureMask::Reset() {
  Fill();
  std::fill(masked.begin(), masked.end(), 0.0f);
  std::fill(nonMaskable.begin(), nonMaskable.end(), 0.0f);
  _maskedCount = 0;
  _nonMaskableCount = 0;
  dirty = true;
}

void TextureMask::SetNonMaskable(int i, float v) {
  float& cell = nonMaskable.at(i);
  // The sum moves by the difference: raising a share from 0.25 to 0.75 adds 0.5. Writing the
  // vector directly would leave the sum stale.
  _nonMaskableCount += v - cell;
  cell = v;
}

void TextureMask::Modify(const TexelAction& action, bool apply) {
  std::span<Engine::Color32> texels = Texture().GetRawTextureData();
  // An empty action is skipped, yet the upload or the dirty mark still follows.
  if (action) action(texels);
  if (apply)
    Apply();
  else
    dirty = true;
}

void TextureMask::Mask(std::span<Engine::Color32> arr, int i, float m, MaskOperation op) {
  // at() throws std::out_of_range for a bad index before anything is written; the unchecked
  // accesses below rely on it, and on arr covering every cell.
  float& cell = masked.at(i);
  float amount = m;
  switch (op) {
    case MaskOperation::Set:
      break;
    case MaskOperation::Shift:
      amount = cell + m;
      break;
    case MaskOperation::Max:
      // With m first, a NaN m is what std::max returns, and std::min likewise below, so the NaN
      // check catches it for every operation.
      amount = std::max(m, cell);
      break;
    case MaskOperation::Min:
      amount = std::min(m, cell);
      break;
  }
  // Must come before the clamp, which lets NaN through; once added to the running sum, a NaN would
  // never leave it.
  if (std::isnan(amount)) throw std::invalid_argument("a texture mask cannot take a NaN amount");
  amount = std::clamp(amount, 0.0f, 1.0f);
  // A share of 1 or more protects the whole cell: nothing of it can be masked.
  if (nonMaskable[i] > 0) amount = std::max(0.0f, std::min(amount, 1 - nonMaskable[i]));
  const auto scaled = [amount](std::uint8_t channel) {
    // Half an amount gives 127 for red and alpha, as 127.5 is cut to a whole number; green and
    // blue stay 0.
    return static_cast<std::uint8_t>(std::trunc(channel * amount));
  };
  arr[static_cast<std::size_t>(i)] = Engine::Color32(scaled(MaskedColor.r), scaled(MaskedColor.g),
                                                     scaled(MaskedColor.b), scaled(MaskedColor.a));
  // Needs the old amount, so it precedes the write to cell. A Shift of 0.5 on a cell at 0.75
  // clamps to 1 and adds only 0.25.
  _maskedCount += amount - cell;
  cell = amount;
}

void TextureMask::MaskAll(bool apply) {
  Modify(
      [this](std::span<Engine::Color32> texels) {
        // Partly protected cells end at 1 minus their share, which still brings maskedRatio to
        // about 1.
        for (int i = 0; i < length; ++i) Mask(texels, i, 1, MaskOperation::Set);
      },
      apply);
}

bool TextureMask::GetIndex(int x, int y, int& i) const {
  // Worked out in 64 bits, as far-off coordinates overflow an int; an index that no int holds
  // is no cell either.
  const long long index = static_cast<long long>(x) + static_cast<long long>(y) * width;
  const bool fits =
      index >= std::numeric_limits<int>::min() && index <= std::numeric_limits<int>::max();
  i = fits ? static_cast<int>(index) : -1;
  // x and y are tested as well as the index: at width 8, (8, 0) gives index 8, which is really
  // cell (0, 1).
  return x >= 0 && y >= 0 && x < width && y < height && i >= 0 && i < length;
}

bool TextureMask::GetIndexFloat(float x, float y, int& i) const {
  if (std::isnan(x) || std::isnan(y))
    throw std::invalid_argument("a texture mask cannot place a NaN coordinate");
  // A coordinate too far off the texture for an int is held at the int's limit: still outside.
  const auto cell = [](int size, float t) {
    // At width 8, 0.5 falls in column 4, while 1.0 gives 8, just outside.
    const double at = std::trunc(static_cast<double>(static_cast<float>(size) * t));
    if (std::isnan(at)) return -1;  // an infinite coordinate on an empty side
    return static_cast<int>(std::clamp(at, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
  };
  return GetIndex(cell(width, x), cell(height, y), i);
}

void TextureMask::Apply() { Texture().Apply(); }

bool TextureMask::TryApply() {
  if (!dirty) return false;
  // A direct Apply leaves dirty alone, so after an earlier deferred change this uploads once more.
  dirty = false;
  Apply();
  return true;
}

float TextureMask::maskedRatio() const {
  // With nothing left to mask the share counts as complete, which also avoids dividing by zero.
  if (length <= 0 || _nonMaskableCount == static_cast<float>(length)) return 1;
  // Of 100 cells with 20 wholly protected, 40 masked ones give 40 / 80 = 0.5.
  return std::clamp(_maskedCount / (static_cast<float>(length) - _nonMaskableCount), 0.0f, 1.0f);
}

float TextureMask::doneRatio() const {
  // A threshold of 0 is met from the start and cannot be divided by. Otherwise a ratio of 0.4
  // against a threshold of 0.8 reads as 0.5.
  if (doneThreshold == 0) return 1;
  return std::clamp(maskedRatio() / doneThreshold, 0.0f, 1.0f);
}

void TextureMask::Describe(Engine::TypeBuilder<TextureMask>& type) {
  type.Name("Lumora.TextureMask")
      .Constructor<int, float>()
      .Field("width", &TextureMask::width)
      .Field("height", &TextureMask::height)
      .Field("length", &TextureMask::length)
      .Field("clearColor", &TextureMask::clearColor)
      .Field("doneThreshold", &TextureMask::doneThreshold)
      .Field("dirty", &TextureMask::dirty)
      .Field("masked", &TextureMask::masked)
      .Field("nonMaskable", &TextureMask::nonMaskable)
      .Property("maskedCount", &TextureMask::maskedCount)
      .Property("nonMaskableCount", &TextureMask::nonMaskableCount)
      .Property("maskedRatio", &TextureMask::maskedRatio)
      .Property("doneRatio", &TextureMask::doneRatio)
      .Property("isDone", &TextureMask::isDone)
      .Method("Reset", &TextureMask::Reset)
      .Method("SetNonMaskable", &TextureMask::SetNonMaskable)
      .Method("GetNonMaskable", &TextureMask::GetNonMaskable)
      .Method("GetMask", &TextureMask::GetMask)
      .Method("MaskAll", &TextureMask::MaskAll)
      .Method("Apply", &TextureMask::Apply)
      .Method("TryApply", &TextureMask::TryApply)
      .Method("Destroy", &TextureMask::Destroy);
}

}  // namespace Lumora
