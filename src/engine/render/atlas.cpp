/*
 * Packs pictures into as few texture pages as a simple shelf layout gives, and finds the resulting
 * sprites by name. Add checks and collects the pictures; Build then sorts them by height, assigns
 * places, creates the pages, copies the pixels and records a Sprite for each. Build relies on two
 * things Add has ensured: a picture fits on an empty page, and names are unique.
 */
#include "engine/render/atlas.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace Engine {

// The pointer leads into sprites_, so it is valid only as long as the atlas keeps that vector
// unchanged.
const Sprite* Atlas::Find(const std::string& name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : &sprites_[it->second];
}

void AtlasBuilder::Add(const std::string& name, std::shared_ptr<const Texture2D> picture,
                       Vector2 pivot, float pixelsPerUnit, Vector4 border) {
  if (!picture) throw std::invalid_argument("atlas picture \"" + name + "\" is missing");
  for (const Entry& e : entries_) {
    if (e.name == name) throw std::invalid_argument("atlas picture \"" + name + "\" added twice");
  }
  // Padding is needed on both sides: a page of 1024 with a padding of 2 has room for 1020.
  int room = options_.pageSize - 2 * options_.padding;
  if (picture->Width() > room || picture->Height() > room) {
    throw std::invalid_argument("atlas picture \"" + name + "\" is larger than a page");
  }
  entries_.push_back(Entry{name, std::move(picture), pivot, pixelsPerUnit, border});
}

Atlas AtlasBuilder::Build() const {
  const int pad = options_.padding, size = options_.pageSize;
  // Indexes are sorted, not the entries, so that sprites can still be made in the order of adding.
  std::vector<std::size_t> order(entries_.size());
  std::iota(order.begin(), order.end(), 0);
  // Being stable, the sort keeps pictures of equal height in the order of adding, which makes the
  // layout repeatable.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return entries_[a].picture->Height() > entries_[b].picture->Height();
  });

  // Shelf packing: pictures go left to right on a shelf as tall as its first (tallest) one.
  struct Place {
    int page, x, y;
  };
  std::vector<Place> places(entries_.size());
  std::vector<int> pageHeights;
  int page = -1, x = 0, shelfY = 0, shelfHeight = 0;
  for (std::size_t i : order) {
    const Texture2D& p = *entries_[i].picture;
    int w = p.Width() + 2 * pad, h = p.Height() + 2 * pad;
    // With a page of 100 and padding 1, a 48x30 picture goes to (1, 1). A 60x20 one needs 50 + 62
    // = 112, so it starts a shelf at y 32 and goes to (1, 33). A 20x20 one then fits beside it at
    // (63, 33), and the page ends up 54 high.
    if (page < 0 || x + w > size) {  // next shelf
      shelfY += shelfHeight;
      x = 0;
      // Set before the page test, so it also holds for a shelf that opens a new page. Later
      // pictures are no taller, so they fit its height.
      shelfHeight = h;
      if (page < 0 || shelfY + h > size) {  // next page
        ++page;
        shelfY = 0;
        pageHeights.push_back(0);
      }
    }
    places[i] = Place{page, x + pad, shelfY + pad};
    pageHeights[std::size_t(page)] = std::max(pageHeights[std::size_t(page)], shelfY + h);
    x += w;
  }

  Atlas atlas;
  for (std::size_t p = 0; p < pageHeights.size(); ++p) {
    // Zero marks the last page, whose width is measured below; earlier pages keep the full width.
    int width = p + 1 < pageHeights.size() ? size : 0;
    if (width == 0) {  // the last page is only as wide as what is on it
      for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (places[i].page == int(p))
          width = std::max(width, places[i].x + entries_[i].picture->Width() + pad);
      }
    }
    atlas.pages_.push_back(std::make_shared<Texture2D>(width, pageHeights[p]));
  }
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    const Texture2D& p = *e.picture;
    Texture2D& target = *atlas.pages_[std::size_t(places[i].page)];
    // The padding repeats the edge pixels, so that filtering at the edge never reads a
    // neighbour.
    for (int dy = -pad; dy < p.Height() + pad; ++dy) {
      for (int dx = -pad; dx < p.Width() + pad; ++dx) {
        // dx and dy run outside the picture by pad, and the loop does no clamping: the repeated
        // edge relies on what GetPixel32 returns for such coordinates.
        target.SetPixel32(places[i].x + dx, places[i].y + dy, p.GetPixel32(dx, dy));
      }
    }
    Sprite sprite;
    sprite.name = e.name;
    sprite.texture = atlas.pages_[std::size_t(places[i].page)];
    // The rectangle leaves out the padding, as places already point past it.
    sprite.rect = Rect(float(places[i].x), float(places[i].y), float(p.Width()), float(p.Height()));
    sprite.pivot = e.pivot;
    sprite.pixelsPerUnit = e.pixelsPerUnit;
    sprite.border = e.border;
    // Taken before the push, the size is the index the sprite is about to get.
    atlas.index_[e.name] = atlas.sprites_.size();
    atlas.sprites_.push_back(std::move(sprite));
  }
  // Comes after the copying, since several pictures may write to one page.
  for (auto& page : atlas.pages_) page->Apply();
  return atlas;
}

}  // namespace Engine
