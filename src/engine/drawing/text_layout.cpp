/*
 * Shapes a text into glyphs measured in ems, breaks them into lines and draws those from the
 * painter's atlas. Set shapes once and then breaks the lines anew for each font size it tries,
 * which needs no new shaping because ems do not depend on the size. Lines are index ranges into
 * the glyphs, so new glyphs need new lines. Draw works from the lines and the font size that Set
 * left behind.
 */
#include "engine/drawing/text_layout.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/utf8.h"
#include "engine/drawing/painter.h"
#include "platform/platform.h"

namespace wendle {
namespace {

constexpr char32_t ELLIPSIS = U'…';
// In ems. Capitals stand in the middle of their line.
constexpr float LINE_HEIGHT = 1.2f;
constexpr float BASELINE_DEPTH = 0.96f;
// In units.
constexpr float FIT_ALLOWANCE = 0.5f;
constexpr float SHRINK_STEP = 1;
// Small glyphs are rasterised twice as large, so that they look alike wherever between two pixels they fall.
constexpr float OVERSAMPLE_BELOW_PIXELS = 48;
constexpr int MAX_GLYPH_PIXELS = 512;
constexpr std::uint64_t GLYPH_SOURCE = ~std::uint64_t{0};

const AtlasRegion& GlyphRegion(Atlas& atlas, FontWeight weight, char32_t character, int pixelSize, int outline) {
  // The second number holds the character in bits 0 to 23, the pixel size from bit 24, the outline
  // from 40 and the weight from 56. Sizes and outlines stay within 512, so neither runs into the
  // next field.
  const AtlasKey key{GLYPH_SOURCE, std::uint64_t{character} | static_cast<std::uint64_t>(pixelSize) << 24 |
                                       static_cast<std::uint64_t>(outline) << 40 |
                                       static_cast<std::uint64_t>(weight) << 56};
  if (const AtlasRegion* held = atlas.Find(key)) return *held;
  const GlyphImage glyph = Platform::Instance().fonts.Rasterize(weight, character, pixelSize, outline);
  return atlas.Add(key, glyph.image, {static_cast<float>(glyph.left), static_cast<float>(glyph.top)});
}

// With one texel of the atlas's transparent gap around it, for its edges to fade into.
void DrawGlyph(Painter& painter, const AtlasRegion& glyph, Vec2 pen, float unitsPerTexel, Color color) {
  if (!glyph.texture) return;
  const Vec2 size{static_cast<float>(glyph.size.width), static_cast<float>(glyph.size.height)};
  const Rect texels = Rect{glyph.offset - Vec2{0, size.y}, glyph.offset + Vec2{size.x, 0}}.Inset(-1);
  // The texture coordinates grow by the same texel as the rectangle, so the glyph is not
  // stretched: at 20 texels wide, by 1/20 on either side.
  painter.Quad(glyph, {pen + texels.min * unitsPerTexel, pen + texels.max * unitsPerTexel}, color,
               Painter::WHOLE_IMAGE.Inset({-1 / size.x, -1 / size.y}));
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 box) {
  Shape(text, style.weight);
  const float largest = std::max(style.size, 1.0f);
  const float smallest = style.minSize > 0 ? std::min(style.minSize, largest) : largest;
  // From 30 with a minimum of 27.5 this tries 30, 29, 28 and 27.5, and keeps the last even if it
  // does not fit. Without a minimum it runs once.
  for (fontSize_ = largest;; fontSize_ = std::max(fontSize_ - SHRINK_STEP, smallest)) {
    const bool wordsAreWhole = BreakLines(style.wrap ? (box.x + FIT_ALLOWANCE) / fontSize_ : UNBOUNDED);
    // A split word counts as not fitting, so the text shrinks before it accepts one.
    if ((wordsAreWhole && FitsInto(box)) || fontSize_ <= smallest) break;
  }
  if (style.ellipsis && !FitsInto(box)) Cut(style.weight, box);
  fits_ = glyphs_.empty() || FitsInto(box);
}

Vec2 TextLayout::Size() const {
  float widest = 0;
  for (const Line& line : lines_) widest = std::max(widest, line.width);
  return Vec2{widest, static_cast<float>(lines_.size()) * LINE_HEIGHT} * fontSize_;
}

float TextLayout::OffsetOf(std::size_t index) const {
  float offset = 0;
  for (const Line& line : lines_) {
    if (line.begin > index) break;
    offset = 0;
    for (std::size_t i = line.begin; i < std::min(index, line.end); ++i) offset += glyphs_[i].advance;
  }
  return offset * fontSize_;
}

void TextLayout::Shape(std::string_view text, FontWeight weight) {
  Fonts& fonts = Platform::Instance().fonts;
  glyphs_.clear();
  for (std::size_t position = 0; position < text.size();) {
    char32_t character = NextCharacter(text, position);
    if (character == U'\t') character = U' ';
    if (character < U' ') {
      if (character == U'\n') glyphs_.push_back({character, 0});
      continue;
    }
    if (!glyphs_.empty() && glyphs_.back().character != U'\n') {
      // Kerning goes into the glyph before, so that the width of a line is a plain sum of
      // advances.
      glyphs_.back().advance += fonts.Kerning(weight, glyphs_.back().character, character);
    }
    glyphs_.push_back({character, fonts.Advance(weight, character)});
  }
}

bool TextLayout::BreakLines(float maxWidth) {
  lines_.clear();
  bool wordsAreWhole = true;
  std::size_t begin = 0;
  std::size_t lastSpace = 0;
  float width = 0;
  for (std::size_t i = 0; i < glyphs_.size();) {
    const Glyph& glyph = glyphs_[i];
    if (glyph.character == U' ') lastSpace = i;
    const bool forced = glyph.character == U'\n';
    // A space may pass the limit, and the first glyph of a line is taken however narrow the box
    // is, so that the loop cannot stall.
    if (!forced && (glyph.character == U' ' || i == begin || width + glyph.advance <= maxWidth)) {
      width += glyph.advance;
      ++i;
      continue;
    }
    // Without a space after the line's beginning there is nowhere else to break. With 0.5 ems a
    // glyph and a limit of 1.6, "ab cd" overflows at the c with its last space at 2, so the line
    // covers 0 to 2 and the next begins at 3.
    const bool splitsWord = !forced && lastSpace <= begin;
    const std::size_t end = forced || splitsWord ? i : lastSpace;
    AddLine(begin, end);
    wordsAreWhole = wordsAreWhole && !splitsWord;
    i = begin = splitsWord ? end : end + 1;
    width = 0;
  }
  AddLine(begin, glyphs_.size());
  return wordsAreWhole;
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
  Line& line = lines_.emplace_back(Line{begin, end});
  for (std::size_t i = begin; i < end; ++i) line.width += glyphs_[i].advance;
}

// The spacing above the first line and below the last may stick out.
bool TextLayout::FitsInto(Vec2 box) const {
  const Vec2 size = Size();
  return size.x <= box.x + FIT_ALLOWANCE && size.y - (LINE_HEIGHT - 1) * fontSize_ <= box.y + FIT_ALLOWANCE;
}

void TextLayout::Cut(FontWeight weight, Vec2 box) {
  const float maxWidth = (box.x + FIT_ALLOWANCE) / fontSize_;
  // FitsInto solved for the number of lines: a box 70 high at size 30 gives 2.35 + 0.2 ems, which
  // holds 2 lines of 1.2.
  const float maxHeight = (box.y + FIT_ALLOWANCE) / fontSize_ + LINE_HEIGHT - 1;
  const auto maxLines = static_cast<std::size_t>(std::max(FloorToInt(maxHeight / LINE_HEIGHT), 1));
  if (lines_.size() > maxLines) {
    lines_.resize(maxLines);
    // Marked even when it is narrow enough, since the text after it is gone.
    lines_.back().cut = true;
  }
  for (Line& line : lines_) {
    if (!line.cut && line.width <= maxWidth) continue;
    line.cut = true;
    line.width += Platform::Instance().fonts.Advance(weight, ELLIPSIS);
    // Spaces go too, so that the ellipsis follows a letter. In a very narrow box the ellipsis is
    // all that stays.
    while (line.end > line.begin && (line.width > maxWidth || glyphs_[line.end - 1].character == U' ')) {
      line.width -= glyphs_[--line.end].advance;
    }
  }
}

void TextLayout::Draw(Painter& painter, const TextStyle& style) const {
  // The outline is drawn first, to lie beneath all the letters, and shrinks with them: 4 units at
  // size 30 become 2 at size 15.
  if (style.outline > 0) {
    DrawPass(painter, style, style.outline * fontSize_ / std::max(style.size, 1.0f),
             style.outlineColor * Color().WithAlpha(style.color.a));
  }
  DrawPass(painter, style, 0, style.color);
}

void TextLayout::DrawPass(Painter& painter, const TextStyle& style, float outline, Color color) const {
  const float pixels = fontSize_ * painter.RasterScale();
  const int pixelSize =
      std::clamp(RoundToInt(pixels * (pixels < OVERSAMPLE_BELOW_PIXELS ? 2 : 1)), 1, MAX_GLYPH_PIXELS);
  // Taken from the rounded size, so that rounding and clamping change the sharpness but not the
  // size on the canvas. At a raster scale of 1, size 30 is rasterised at 60 and a texel is half a
  // unit.
  const float unitsPerTexel = fontSize_ / static_cast<float>(pixelSize);
  const int outlinePixels = outline > 0 ? std::clamp(RoundToInt(outline / unitsPerTexel), 1, pixelSize) : 0;

  const Rect& box = painter.Bounds();
  const float lineHeight = LINE_HEIGHT * fontSize_;
  float top = box.max.y - (box.Height() - Size().y) * ShareBefore(style.align, Axis::Y);
  for (const Line& line : lines_) {
    const float width = line.width * fontSize_;
    const float left = box.min.x + (box.Width() - width) * ShareBefore(style.align, Axis::X);
    if (painter.IsVisible(Rect{{left, top - lineHeight}, {left + width, top}}.Inset(-outline))) {
      Vec2 pen = painter.Snap({left, top - BASELINE_DEPTH * fontSize_});
      for (std::size_t i = line.begin; i < line.end + (line.cut ? 1 : 0); ++i) {
        const Glyph glyph = i < line.end ? glyphs_[i] : Glyph{ELLIPSIS};
        DrawGlyph(painter, GlyphRegion(painter.GetAtlas(), style.weight, glyph.character, pixelSize, outlinePixels),
                  pen, unitsPerTexel, color);
        pen.x += glyph.advance * fontSize_;
      }
    }
    top -= lineHeight;
  }
}

}  // namespace wendle
