// Measures and draws single glyphs of the game's typefaces.
#pragma once

#include "platform/image.h"

namespace wendle {

enum class FontWeight { Bold, Black };

// Measurements are in ems: multiply them by the font size. They are unhinted, so a text breaks into the same lines in
// a window of any size.
struct FontMetrics {
  float ascent = 0;   // From the baseline up.
  float descent = 0;  // From the baseline down, positive.
  float lineHeight = 0;
};

struct GlyphImage {
  Image image;   // White, with the coverage as alpha, and cropped to the ink. Empty for a space.
  int left = 0;  // From the pen to the image's left edge, in pixels.
  int top = 0;   // From the baseline up to the image's top edge.
};

// A character that Lato lacks comes from DejaVu Sans; one that both lack is drawn as a box.
class Fonts {
 public:
  virtual ~Fonts() = default;

  virtual FontMetrics Metrics(FontWeight weight) = 0;
  virtual bool HasGlyph(FontWeight weight, char32_t character) = 0;
  virtual float Advance(FontWeight weight, char32_t character) = 0;
  virtual float Kerning(FontWeight weight, char32_t left, char32_t right) = 0;

  // With an `outline` the result is the whole glyph grown by that many pixels, to be drawn beneath the plain one.
  virtual GlyphImage Rasterize(FontWeight weight, char32_t character, int pixelSize, int outline) = 0;
};

}  // namespace wendle
