/*
 * Measures glyphs in ems and renders them as white images through FreeType. Each call first asks
 * `Faces` for a face, or a face and glyph index, which opens font files as they are needed.
 * Measuring reads unscaled font units and so depends on no pixel size, while rasterizing sets the
 * size on the shared face, copies the shape out, grows it if asked and fills it.
 */
#include "platform/freetype/system_fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/c_handle.h"

namespace wendle {
namespace {

constexpr const char* BOLD_FILE = "/usr/share/fonts/truetype/lato/Lato-Bold.ttf";
constexpr const char* BLACK_FILE = "/usr/share/fonts/truetype/lato/Lato-Black.ttf";
constexpr const char* FALLBACK_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Caps the glyph size and, separately, the outline's width.
constexpr int MAX_PIXEL_SIZE = 1024;
// The stroker takes its radius in 64ths of a pixel, so an outline of 3 pixels is passed as 192.
constexpr FT_Fixed UNITS_PER_PIXEL = 64;

using FaceHandle = CHandle<FT_FaceRec, FT_Done_Face>;
using ShapeHandle = CHandle<FT_GlyphRec, FT_Done_Glyph>;

// An index means something only within its own face, so the two travel together. The face is
// borrowed from `Faces`.
struct Glyph {
  FT_Face face;
  FT_UInt index;  // 0 is the box that stands for a missing character.
};

// In a face with 2000 units per em, 1500 units are 0.75 em.
float ToEms(FT_Face face, long fontUnits) {
  return static_cast<float>(fontUnits) / static_cast<float>(face->units_per_EM);
}

ShapeHandle LoadShape(Glyph glyph, int pixelSize) {
  FT_Glyph shape = nullptr;
  // The face is shared between calls, so the size is set before each load.
  FT_Set_Pixel_Sizes(glyph.face, 0, static_cast<FT_UInt>(std::clamp(pixelSize, 1, MAX_PIXEL_SIZE)));
  // Without hinting the shape agrees with the unhinted measurements, and without embedded bitmaps
  // it stays an outline that the stroker can grow.
  if (FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(glyph.face->glyph, &shape) != 0) {
    return nullptr;
  }
  return ShapeHandle(shape);
}

// Takes over the shape and gives back its outer border, filled later as one solid form. If the
// stroker fails, the plain shape is returned instead.
ShapeHandle Grow(ShapeHandle shape, int pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(shape->library, &stroker) != 0) return shape;
  const CHandle<FT_StrokerRec_, FT_Stroker_Done> ownedStroker(stroker);
  FT_Stroker_Set(stroker, std::min(pixels, MAX_PIXEL_SIZE) * UNITS_PER_PIXEL, FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph grown = shape.get();
  // With `destroy` at 0 the source stays with `shape`, and `grown` then points to a new glyph that
  // needs an owner of its own.
  if (FT_Glyph_StrokeBorder(&grown, stroker, /*inside=*/0, /*destroy=*/0) != 0) return shape;
  return ShapeHandle(grown);
}

GlyphImage Fill(const ShapeHandle& shape) {
  FT_Glyph filled = shape.get();
  // The source again keeps its owner, and `filled` becomes a separate bitmap glyph.
  if (FT_Glyph_To_Bitmap(&filled, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/0) != 0) return {};
  const ShapeHandle owned(filled);
  const auto& source = *reinterpret_cast<FT_BitmapGlyph>(filled);
  const FT_Bitmap& coverage = source.bitmap;

  Image image(static_cast<int>(coverage.width), static_cast<int>(coverage.rows));
  for (int y = 0; y < image.height; ++y) {
    // Rows lie `pitch` bytes apart, which may differ from the width.
    for (int x = 0; x < image.width; ++x) image.At(x, y) = {255, 255, 255, coverage.buffer[y * coverage.pitch + x]};
  }
  return {.image = std::move(image), .left = source.left, .top = source.top};
}

}  // namespace

class SystemFonts::Faces {
 public:
  Faces() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("Cannot start the font library.");
    library_.reset(library);
  }

  FT_Face Primary(FontWeight weight) {
    return weight == FontWeight::Black ? Opened(black_, BLACK_FILE) : Opened(bold_, BOLD_FILE);
  }

  // Falls back to one file for both weights. When that lacks the character too, its index 0 is
  // returned, which still draws and measures as a box.
  Glyph Find(FontWeight weight, char32_t character) {
    FT_Face face = Primary(weight);
    if (const FT_UInt index = FT_Get_Char_Index(face, character)) return {face, index};
    face = Opened(fallback_, FALLBACK_FILE);
    return {face, FT_Get_Char_Index(face, character)};
  }

 private:
  FT_Face Opened(FaceHandle& handle, const char* file) {
    // A failed opening leaves the handle empty, so the next call tries the file again.
    if (!handle) {
      FT_Face face = nullptr;
      if (FT_New_Face(library_.get(), file, 0, &face) != 0) {
        throw std::runtime_error(std::string("Cannot read the font ") + file);
      }
      handle.reset(face);
    }
    return handle.get();
  }

  // Declared before the faces so that it is destroyed after them: closing the library also frees
  // its faces, and their handles would then free them twice.
  CHandle<FT_LibraryRec_, FT_Done_FreeType> library_;
  FaceHandle bold_;
  FaceHandle black_;
  FaceHandle fallback_;
};

SystemFonts::SystemFonts() : faces_(std::make_unique<Faces>()) {}

// Defined here because the pointer can delete `Faces` only where that class is complete.
SystemFonts::~SystemFonts() = default;

FontMetrics SystemFonts::Metrics(FontWeight weight) {
  FT_Face face = faces_->Primary(weight);
  // FreeType counts the descender as negative below the baseline, so its sign is turned for a
  // positive descent.
  return {.ascent = ToEms(face, face->ascender),
          .descent = ToEms(face, -face->descender),
          .lineHeight = ToEms(face, face->height)};
}

bool SystemFonts::HasGlyph(FontWeight weight, char32_t character) { return faces_->Find(weight, character).index != 0; }

float SystemFonts::Advance(FontWeight weight, char32_t character) {
  const Glyph glyph = faces_->Find(weight, character);
  FT_Fixed advance = 0;
  FT_Get_Advance(glyph.face, glyph.index, FT_LOAD_NO_SCALE, &advance);
  return ToEms(glyph.face, advance);
}

float SystemFonts::Kerning(FontWeight weight, char32_t left, char32_t right) {
  const Glyph first = faces_->Find(weight, left);
  const Glyph second = faces_->Find(weight, right);
  FT_Vector kerning{};
  // Indices from two different files cannot be paired, so such a pair keeps a kerning of zero.
  if (first.face == second.face) FT_Get_Kerning(first.face, first.index, second.index, FT_KERNING_UNSCALED, &kerning);
  return ToEms(first.face, kerning.x);
}

GlyphImage SystemFonts::Rasterize(FontWeight weight, char32_t character, int pixelSize, int outline) {
  ShapeHandle shape = LoadShape(faces_->Find(weight, character), pixelSize);
  if (!shape) return {};
  if (outline > 0) shape = Grow(std::move(shape), outline);
  return Fill(shape);
}

}  // namespace wendle
