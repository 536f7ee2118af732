/*
 * Colours a creature's pictures from a palette in two steps. `Choose` boils a slot's colour and
 * the material's floats down to one variant number, and `Bake` unpacks that number into a palette
 * row and a shift, then adds the weighted palette colours to the main layer. The number is all
 * that passes between them, so `Palette::Variant` and `Palette::Of` must stay exact inverses.
 * Variant 0 stands for the main layer alone.
 */
#include "figure/library/figure_shaders.h"

#include <algorithm>

#include "base/numbers.h"

namespace wendle::FigureShaders {
namespace {

constexpr int BYTE_MAX = 255;
constexpr int LINE_COLUMN = 4;
constexpr int SECOND_PAIR = 2;

// A row of the swap texture and whether its two pairs of colours change places, as a variant other than 0.
struct Palette {
  // Row 3 shifted is 1 + 6 + 1 = 8, and back again 7 / 2 = 3 with remainder 1. Variant 0 has no
  // palette and would wrap below zero here, so `Bake` returns before it gets this far.
  static Palette Of(std::uint32_t variant) { return {static_cast<int>(variant - 1) / 2, (variant - 1) % 2 == 1}; }
  std::uint32_t Variant() const { return 1 + 2 * row + isShifted; }

  int row = 0;
  bool isShifted = false;
};

// A float on the material wins over the slot. Otherwise a channel of 0.2 gives 51.
int ReadByte(const RigMaterial& material, std::string_view property, float slotChannel) {
  const float* chosen = material.floats.Find(property);
  return std::clamp(RoundToInt(chosen ? *chosen : slotChannel * BYTE_MAX), 0, BYTE_MAX);
}

bool Draws(const RigMaterial& material, std::string_view property, const RigRegion& region) {
  const VectorTexture* texture = material.FindTexture(property);
  return texture && texture->Draws(region);
}

Image Rasterize(const RigMaterial& material, std::string_view property, const RigRegion& region, PixelSize size) {
  const VectorTexture* texture = material.FindTexture(property);
  return texture ? texture->Rasterize(region, size) : Image{};
}

Rgba Swatch(const RigMaterial& material, int row, int column) {
  const VectorTexture* swap = material.FindTexture(SWAP_TEXTURE);
  if (!swap || column >= swap->Whole().width) return {};
  // A row below the end of the texture falls back to row 0.
  return swap->Whole().At(column, row < swap->Whole().height ? row : 0);
}

// Most parts take only their outline from the palette, so all palettes with one line colour share their pictures.
int FirstRowWithLineOf(const RigMaterial& material, int row) {
  const Rgba line = Swatch(material, row, LINE_COLUMN);
  // Ends at `row` at the latest, which matches itself. If rows 2 and 7 share a line colour, both
  // give row 2 and thus variant 5.
  int first = 0;
  while (Swatch(material, first, LINE_COLUMN) != line) ++first;
  return first;
}

// The layer's red channel adds one colour to the image and its green channel another.
void AddLayer(Image& image, const Image& layer, Rgba byRed, Rgba byGreen) {
  // A layer that is missing or of another size is skipped, which also keeps `weights` within its
  // pixels.
  if (layer.Size() != image.Size()) return;
  const Rgba* weights = layer.pixels.data();
  for (Rgba& pixel : image.pixels) {
    const int red = weights->r;
    // The pointer moves on before the skip below, or later weights would fall on the wrong pixels.
    const int green = weights++->g;
    if (red + green == 0) continue;
    const auto add = [&](int base, int first, int second) {
      // With base 100, red 128 of a colour value 200 and no green, 25600 / 255 adds 100 and gives
      // 200. Sums stop at 255.
      return static_cast<std::uint8_t>(std::min(base + (red * first + green * second) / BYTE_MAX, BYTE_MAX));
    };
    pixel = {add(pixel.r, byRed.r, byGreen.r), add(pixel.g, byRed.g, byGreen.g), add(pixel.b, byRed.b, byGreen.b),
             pixel.a};
  }
}

class PaletteShader final : public RigShader {
 public:
  Coloring Choose(const RigMaterial& material, const RigRegion& region, Color slotColor) const override {
    // The slot's red and green hold palette numbers, so just its alpha goes into the tint.
    const Color tint = Color{}.WithAlpha(slotColor.a);
    const int row = ReadByte(material, COLOR_VARIANT, slotColor.r);
    if (Draws(material, SPLAT0_TEXTURE, region) || Draws(material, SPLAT1_TEXTURE, region)) {
      return {Palette{row, ReadByte(material, COLOR_SHIFT, slotColor.g) != 0}.Variant(), tint};
    }
    return {Draws(material, LINE_TEXTURE, region) ? Palette{FirstRowWithLineOf(material, row)}.Variant() : 0, tint};
  }

  Image Bake(const RigMaterial& material, const RigRegion& region, std::uint32_t variant,
             PixelSize size) const override {
    const auto layer = [&](std::string_view property) { return Rasterize(material, property, region, size); };
    Image image = layer(RigMaterial::MAIN_TEXTURE);
    if (variant == 0) return image;

    const Palette palette = Palette::Of(variant);
    const auto swatch = [&](int column) { return Swatch(material, palette.row, column); };
    // Unshifted, splat0 takes columns 0 and 1 and splat1 takes 2 and 3; shifted, the two change
    // places.
    const int main = palette.isShifted ? SECOND_PAIR : 0;
    const int accent = SECOND_PAIR - main;
    AddLayer(image, layer(LINE_TEXTURE), swatch(LINE_COLUMN), {});
    AddLayer(image, layer(SPLAT0_TEXTURE), swatch(main), swatch(main + 1));
    AddLayer(image, layer(SPLAT1_TEXTURE), swatch(accent), swatch(accent + 1));
    return image;
  }
};

}  // namespace

const RigShader* Find(std::string_view name) {
  // Both palette names share this one object, and its static lifetime keeps the returned pointer
  // valid for the rest of the run.
  static const PaletteShader palette;
  if (name == PALETTE || name == GRAPHIC_PALETTE) return &palette;
  return name == RigShader::PLAIN_NAME ? &RigShader::Plain() : nullptr;
}

}  // namespace wendle::FigureShaders
