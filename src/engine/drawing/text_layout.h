// Breaks a text into lines that fit a box and places its glyphs.
#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "engine/drawing/text_style.h"

namespace wendle {

class Painter;

class TextLayout {
 public:
  static constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

  // Reuses its memory. Only a line feed breaks a line by force.
  void Set(std::string_view text, const TextStyle& style, Vec2 box);

  // The room that the lines take.
  Vec2 Size() const;
  float FontSize() const { return fontSize_; }
  int LineCount() const { return static_cast<int>(lines_.size()); }
  bool Fits() const { return fits_; }
  // How far from the start of its line the character of that index begins; the end of the text for any later index.
  float OffsetOf(std::size_t index) const;

  void Draw(Painter& painter, const TextStyle& style) const;

 private:
  struct Glyph {
    char32_t character = 0;
    float advance = 0;  // In ems, with the kerning towards the next one.
  };
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;   // In ems.
    bool cut = false;  // An ellipsis follows, and counts in the width.
  };

  void Shape(std::string_view text, FontWeight weight);
  // False when a word had to be split.
  bool BreakLines(float maxWidth);
  void AddLine(std::size_t begin, std::size_t end);
  bool FitsInto(Vec2 box) const;
  void Cut(FontWeight weight, Vec2 box);
  void DrawPass(Painter& painter, const TextStyle& style, float outline, Color color) const;

  std::vector<Glyph> glyphs_;
  std::vector<Line> lines_;
  float fontSize_ = 0;
  bool fits_ = true;
};

}  // namespace wendle
