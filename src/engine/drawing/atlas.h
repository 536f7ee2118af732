// Keeps rasterised pictures and glyphs in a few shared textures, so that a frame takes few draw calls.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/drawing/atlas_key.h"
#include "engine/drawing/image_baker.h"
#include "engine/geometry.h"
#include "platform/renderer.h"

namespace wendle {

// Where an image lies, for this frame only.
struct AtlasRegion {
  const Texture* texture = nullptr;  // None for an empty image, which draws nothing.
  Rect uv;                           // `min` is the image's top left corner.
  PixelSize size;
  Vec2 offset;      // Whatever its maker wants remembered with it, such as a glyph's bearing.
  Rect opaquePart;  // In fractions of the image. Empty when its middle shows through.
};

// Its memory is bounded: between frames it drops the oldest images, which are made again when next wanted. What no
// frame has drawn from for a while, such as the pictures of a closed screen or of the scene before, goes too.
class Atlas {
 public:
  static constexpr int PAGE_SIDE = 1024;
  // Two seconds at 60 frames a second.
  static constexpr std::int64_t UNUSED_FRAMES = 120;
  static constexpr std::size_t MAX_PAGES = 24;
  // A larger image gets a texture to itself: on a page it would leave shelves of odd sizes, and a scene's small
  // images would need a second page.
  static constexpr int MAX_SHARED_SIDE = PAGE_SIDE / 2;
  static constexpr std::size_t MAX_LARGE_PIXELS = 24'000'000;

  explicit Atlas(Renderer& renderer) : renderer_(renderer) {}

  void BeginFrame();

  const AtlasRegion* Find(const AtlasKey& key);
  const AtlasRegion& Add(const AtlasKey& key, const Image& image, Vec2 offset = {});
  // In a texture to itself, whatever its size: for images that come and go, such as a camera's frames.
  const AtlasRegion& AddAlone(const AtlasKey& key, const Image& image);
  // A plain white spot, in the given texture if that is a page.
  AtlasRegion White(const Texture* preferred);

  // Makes the image on another thread, and adds it as the first frame after that begins. Until then `Find` answers
  // none for it, and `IsComing` true.
  void AddSoon(const AtlasKey& key, ImageBaker::Make make) { baker_.Add(key, frame_, std::move(make)); }
  bool IsComing(const AtlasKey& key) const { return baker_.IsBaking(key); }
  bool HasComing() const { return baker_.HasWork(); }
  // For a frame that must show every image as it is, such as a screenshot: the next frame finds them all.
  void WaitForComing() { baker_.WaitUntilBaked(); }

  // How many images were ever added, and how many pixels of texture are held now.
  std::int64_t AddedCount() const { return addedCount_; }
  std::size_t PixelsHeld() const;
  // Counts the changes that may alter what a frame drawn before would show: a texture dropped while in use. An image
  // added is not one, since it only fills space that nothing drew from.
  std::int64_t Changes() const { return changes_; }

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int filled = 0;
  };
  // A shared page, or the texture of one large image.
  struct Sheet {
    std::unique_ptr<Texture> texture;
    std::vector<Shelf> shelves;
    std::int64_t lastUsed = 0;
  };
  struct Entry {
    AtlasRegion region;
    Sheet* sheet = nullptr;
  };
  struct KeyHash {
    std::size_t operator()(const AtlasKey& key) const { return key.source * 0x9e3779b97f4a7c15 + key.variant; }
  };
  using Sheets = std::vector<std::unique_ptr<Sheet>>;

  const AtlasRegion& Remember(const AtlasKey& key, const Entry& entry);
  Entry AddShared(const Image& image);
  Entry AddLarge(const Image& image);
  Sheet& AddPage();
  static std::optional<PixelRect> Reserve(Sheet& page, PixelSize size);
  Sheets::iterator Drop(Sheets& sheets, Sheets::iterator sheet);

  Renderer& renderer_;
  Sheets pages_;
  Sheets large_;
  std::unordered_map<AtlasKey, Entry, KeyHash> entries_;
  std::int64_t frame_ = 0;
  std::int64_t lastReturned_ = -UNUSED_FRAMES;  // When freed memory was last handed back.
  std::int64_t addedCount_ = 0;
  std::int64_t changes_ = 0;
  ImageBaker baker_;  // Last, so that its threads stop before the rest goes.
};

}  // namespace wendle
