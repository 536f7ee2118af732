// The game's typefaces, read from the system's font folder and drawn by FreeType.
#pragma once

#include <memory>

#include "platform/fonts.h"

namespace wendle {

// A font file is opened at its first use, which throws `std::runtime_error` when it is not installed.
class SystemFonts final : public Fonts {
 public:
  SystemFonts();
  ~SystemFonts() override;

  FontMetrics Metrics(FontWeight weight) override;
  bool HasGlyph(FontWeight weight, char32_t character) override;
  float Advance(FontWeight weight, char32_t character) override;
  float Kerning(FontWeight weight, char32_t left, char32_t right) override;
  GlyphImage Rasterize(FontWeight weight, char32_t character, int pixelSize, int outline) override;

 private:
  class Faces;

  std::unique_ptr<Faces> faces_;
};

}  // namespace wendle
