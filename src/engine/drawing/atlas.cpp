#include "engine/drawing/atlas.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>

#include "platform/memory.h"

namespace wendle {
namespace {

// Transparent pixels between neighbours, so that smooth sampling never mixes them.
constexpr int GAP = 2;
constexpr int SHELF_STEP = 8;
constexpr int WHITE_SIDE = 4;
constexpr Rect WHOLE{{0, 0}, {1, 1}};

std::size_t Area(const Texture& texture) {
  return static_cast<std::size_t>(texture.Size().width) * static_cast<std::size_t>(texture.Size().height);
}

Vec2 PageUv(int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)} / Atlas::PAGE_SIDE; }

// Most rows of a backdrop or a panel are opaque all along, which the alpha of four pixels at a time, in vector
// registers, tells at little cost.
bool IsWhollyOpaque(std::span<const Rgba> pixels) {
  using Words = std::uint32_t __attribute__((vector_size(16)));
  constexpr std::size_t LANES = sizeof(Words) / sizeof(Rgba);
  Words all = ~Words{};
  std::size_t at = 0;
  for (; at + LANES <= pixels.size(); at += LANES) {
    Words words;
    std::memcpy(&words, &pixels[at], sizeof words);
    all &= words;
  }
  std::uint32_t alpha = 0xff;
  for (std::size_t lane = 0; lane < LANES; ++lane) alpha &= all[lane] >> 24;
  for (; at < pixels.size(); ++at) alpha &= pixels[at].a;
  return alpha == 0xff;
}

// What is left when the same margin is taken off all round. A pixel more goes where smooth sampling would reach into
// a wider soft edge.
Rect OpaquePart(const Image& image) {
  constexpr int NEARLY_OPAQUE = 253;
  int margin = 0;
  for (int y = 0; y < image.height - margin; ++y) {
    // A margin that meets itself stays so in every row that follows.
    if (image.width - margin <= margin) break;
    const Rgba* row = &image.At(0, y);
    if (IsWhollyOpaque({row + margin, row + image.width - margin})) continue;
    for (int x = margin; x < image.width - margin; ++x) {
      if (row[x].a >= NEARLY_OPAQUE) continue;
      margin = std::max(margin, 1 + std::min({x, y, image.width - 1 - x, image.height - 1 - y}));
    }
  }
  const auto pixels = static_cast<float>(margin > 1 ? margin + 1 : margin);
  return WHOLE.Inset({pixels / static_cast<float>(image.width), pixels / static_cast<float>(image.height)});
}

}  // namespace

void Atlas::BeginFrame() {
  const std::size_t sheetsBefore = pages_.size() + large_.size();
  // The newest page goes on taking images, however long it has been unused.
  for (std::size_t page = 0; page + 1 < pages_.size();) {
    if (pages_[page]->lastUsed + UNUSED_FRAMES < frame_) {
      Drop(pages_, pages_.begin() + static_cast<std::ptrdiff_t>(page));
    } else {
      ++page;
    }
  }
  for (auto sheet = large_.begin(); sheet != large_.end();) {
    sheet = (*sheet)->lastUsed + UNUSED_FRAMES < frame_ ? Drop(large_, sheet) : sheet + 1;
  }
  while (pages_.size() > MAX_PAGES) Drop(pages_, pages_.begin());
  std::size_t largePixels = 0;
  for (const auto& sheet : large_) largePixels += Area(*sheet->texture);
  while (largePixels > MAX_LARGE_PIXELS) {
    const auto stalest = std::ranges::min_element(large_, {}, &Sheet::lastUsed);
    if ((*stalest)->lastUsed == frame_) break;
    largePixels -= Area(*(*stalest)->texture);
    Drop(large_, stalest);
  }
  // A texture's pixels are large blocks, which the allocator would otherwise keep for itself. Handing them back walks
  // all the free memory, so it is done at most once in a while: a camera's pictures come and go every frame.
  if (pages_.size() + large_.size() < sheetsBefore && frame_ >= lastReturned_ + UNUSED_FRAMES) {
    ReturnFreedMemory();
    lastReturned_ = frame_;
  }
  ++frame_;
  // An image that some frame made meanwhile, since it could not wait, stays.
  for (ImageBaker::Baked& baked : baker_.TakeBaked()) {
    if (!entries_.contains(baked.key)) Add(baked.key, baked.image);
  }
}

const AtlasRegion* Atlas::Find(const AtlasKey& key) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return nullptr;
  if (found->second.sheet) found->second.sheet->lastUsed = frame_;
  return &found->second.region;
}

const AtlasRegion& Atlas::Add(const AtlasKey& key, const Image& image, Vec2 offset) {
  Entry entry;
  if (!image.Empty())
    entry = std::max(image.width, image.height) > MAX_SHARED_SIDE ? AddLarge(image) : AddShared(image);
  entry.region.offset = offset;
  return Remember(key, entry);
}

const AtlasRegion& Atlas::AddAlone(const AtlasKey& key, const Image& image) {
  return Remember(key, image.Empty() ? Entry() : AddLarge(image));
}

AtlasRegion Atlas::White(const Texture* preferred) {
  if (pages_.empty()) AddPage();
  const bool isPage = std::ranges::any_of(pages_, [&](const auto& page) { return page->texture.get() == preferred; });
  const Vec2 spot = PageUv(GAP + WHITE_SIDE / 2, GAP + WHITE_SIDE / 2);
  return {.texture = isPage ? preferred : pages_.back()->texture.get(), .uv = {spot, spot}, .opaquePart = WHOLE};
}

std::size_t Atlas::PixelsHeld() const {
  std::size_t pixels = 0;
  for (const Sheets* sheets : {&pages_, &large_}) {
    for (const auto& sheet : *sheets) pixels += Area(*sheet->texture);
  }
  return pixels;
}

const AtlasRegion& Atlas::Remember(const AtlasKey& key, const Entry& entry) {
  ++addedCount_;
  if (entry.sheet) entry.sheet->lastUsed = frame_;
  return entries_.insert_or_assign(key, entry).first->second.region;
}

// Only the newest page takes images, which keeps what is shown together on one texture.
Atlas::Entry Atlas::AddShared(const Image& image) {
  std::optional<PixelRect> spot = pages_.empty() ? std::nullopt : Reserve(*pages_.back(), image.Size());
  if (!spot) spot = Reserve(AddPage(), image.Size());
  Sheet& page = *pages_.back();
  page.texture->Update(spot->x, spot->y, image);
  const Rect uv{PageUv(spot->x, spot->y), PageUv(spot->x + spot->width, spot->y + spot->height)};
  return {{.texture = page.texture.get(), .uv = uv, .size = image.Size(), .opaquePart = OpaquePart(image)}, &page};
}

Atlas::Entry Atlas::AddLarge(const Image& image) {
  Sheet& sheet = *large_.emplace_back(std::make_unique<Sheet>(renderer_.CreateTextureFrom(image)));
  sheet.lastUsed = frame_;
  return {{.texture = sheet.texture.get(), .uv = WHOLE, .size = image.Size(), .opaquePart = OpaquePart(image)}, &sheet};
}

Atlas::Sheet& Atlas::AddPage() {
  Sheet& page = *pages_.emplace_back(std::make_unique<Sheet>(renderer_.CreateTexture({PAGE_SIDE, PAGE_SIDE})));
  const PixelRect white = *Reserve(page, {WHITE_SIDE, WHITE_SIDE});
  page.texture->Update(white.x, white.y, Image(WHITE_SIDE, WHITE_SIDE, {255, 255, 255, 255}));
  return page;
}

// Images stand side by side on shelves of about their own height.
std::optional<PixelRect> Atlas::Reserve(Sheet& page, PixelSize size) {
  const int width = size.width + GAP;
  const int height = (size.height + GAP + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
  auto shelf = std::ranges::find_if(page.shelves, [&](const Shelf& candidate) {
    return candidate.height >= height && candidate.height <= height * 3 / 2 && candidate.filled + width <= PAGE_SIDE;
  });
  if (shelf == page.shelves.end()) {
    const int y = page.shelves.empty() ? GAP : page.shelves.back().y + page.shelves.back().height;
    if (y + height > PAGE_SIDE) return std::nullopt;
    shelf = page.shelves.insert(shelf, {y, height, GAP});
  }
  return PixelRect{std::exchange(shelf->filled, shelf->filled + width), shelf->y, size.width, size.height};
}

// Only a texture that the last frame drew from can change what a kept frame shows.
Atlas::Sheets::iterator Atlas::Drop(Sheets& sheets, Sheets::iterator sheet) {
  if ((*sheet)->lastUsed >= frame_) ++changes_;
  std::erase_if(entries_, [&](const auto& entry) { return entry.second.sheet == sheet->get(); });
  return sheets.erase(sheet);
}

}  // namespace wendle
