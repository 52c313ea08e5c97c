#include "engine/ui/ui_batching.h"

#include <algorithm>

namespace Engine::UiBatching {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

}  // namespace

std::vector<std::size_t> Order(const std::vector<Piece>& pieces) {
  // A piece's layer is one above every earlier piece it covers with another material, and level
  // with those of its own material, so it can join their draw.
  std::size_t n = pieces.size();
  std::vector<int> layer(n, 0), rank(n, 0);
  std::vector<const Material*> seen;
  for (std::size_t i = 0; i < n; ++i) {
    auto it = std::find(seen.begin(), seen.end(), pieces[i].material);
    rank[i] = int(it - seen.begin());
    if (it == seen.end()) seen.push_back(pieces[i].material);
    for (std::size_t j = 0; j < i; ++j) {
      if (!Overlap(pieces[i].bounds, pieces[j].bounds)) continue;
      int above = layer[j] + (pieces[j].material == pieces[i].material ? 0 : 1);
      layer[i] = std::max(layer[i], above);
    }
  }
  std::vector<std::size_t> order(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = i;
  // Materials are ranked by first use, never by address, so the order repeats run to run.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (layer[a] != layer[b]) return layer[a] < layer[b];
    return rank[a] < rank[b];
  });
  return order;
}

}  // namespace Engine::UiBatching
