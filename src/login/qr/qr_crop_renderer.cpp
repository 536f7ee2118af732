/*
 * Turns the centre square of a picture into a grey image of fixed size, with stretched contrast
 * and a white border. SetSource reduces the pixels to luminance once; each Render then resamples a
 * square of them and paints the result through a contrast curve. The buffers are members that
 * successive calls reuse, so SetSource must come before Render, and a returned canvas holds its
 * picture only until the next Render or Wipe.
 */
#include "login/qr/qr_crop_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace wendle {
namespace {

constexpr std::size_t CELLS = QrCropRenderer::IMAGE_SIZE;
constexpr std::size_t CANVAS_SIDE = QrCropRenderer::CANVAS_SIZE.width;
constexpr std::size_t BYTES_PER_PIXEL = 3;
constexpr std::uint8_t WHITE = 255;
constexpr int MAX_FLAT_RANGE = 8;  // Stretching less than this would only bring out the noise.

// The four source pixels around one cell of the grid, along one axis.
struct Taps {
  std::array<std::size_t, 4> at;
  float fraction;
};

// Maps cell centres to pixel centres, hence the two halves. With a length of 1280 and a side of
// 720, origin is 280 and cell 0 falls at about 279.95: taps 278 to 281, fraction 0.95. Taps beyond
// an edge repeat the edge pixel.
std::array<Taps, CELLS> TapsAlong(int sourceLength, int cropSide) {
  const auto origin = static_cast<float>(std::max(0, (sourceLength - cropSide) / 2));
  std::array<Taps, CELLS> taps;
  for (std::size_t cell = 0; cell < CELLS; ++cell) {
    const float position = (static_cast<float>(cell) + 0.5f) * static_cast<float>(cropSide) / CELLS + origin - 0.5f;
    const float whole = std::floor(position);
    taps[cell].fraction = position - whole;
    for (int i = 0; i < 4; ++i) taps[cell].at[i] = std::clamp(static_cast<int>(whole) - 1 + i, 0, sourceLength - 1);
  }
  return taps;
}

// Gives p1 at t = 0 and p2 at t = 1. In between it can overshoot: 0, 255, 255, 0 gives about 287
// at t = 0.5, which is why ToByte clamps before its cast.
float CatmullRom(float p0, float p1, float p2, float p3, float t) {
  return p1 + t * (-0.5f * p0 + 0.5f * p2 +
                   t * (p0 - 2.5f * p1 + 2 * p2 - 0.5f * p3 + t * (-0.5f * p0 + 1.5f * p1 - 1.5f * p2 + 0.5f * p3)));
}

// The values along the axis lie `stride` apart.
float Interpolate(const float* values, std::size_t stride, const Taps& taps) {
  const auto& [a, b, c, d] = taps.at;
  return CatmullRom(values[a * stride], values[b * stride], values[c * stride], values[d * stride], taps.fraction);
}

// Halves go to the even neighbour.
std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::rint(std::clamp(value, 0.0f, 255.0f))); }

// With 50 as darkest and 200 as lightest, 125 becomes 127.5 and then 128. A range of 8 or less
// keeps its values, which also avoids a division by zero for a picture of one shade. Entries
// outside the range stay 0 and are not looked up.
std::array<std::uint8_t, 256> ContrastCurve(int darkest, int lightest) {
  const int range = lightest - darkest;
  std::array<std::uint8_t, 256> curve{};
  for (int value = darkest; value <= lightest; ++value) {
    curve[value] = range > MAX_FLAT_RANGE
                       ? ToByte(static_cast<float>((value - darkest) * WHITE) / static_cast<float>(range))
                       : static_cast<std::uint8_t>(value);
  }
  return curve;
}

}  // namespace

// The pixels must number width times height, since Resample finds each row by the width.
void QrCropRenderer::SetSource(std::span<const Rgba> pixels, PixelSize size) {
  sourceSize_ = size;
  source_.resize(pixels.size());
  std::ranges::transform(pixels, source_.begin(),
                         [](Rgba pixel) { return 0.299f * pixel.r + 0.587f * pixel.g + 0.114f * pixel.b; });
}

std::span<const std::uint8_t> QrCropRenderer::Render(float cropScale) {
  const auto side = static_cast<int>(static_cast<float>(std::min(sourceSize_.width, sourceSize_.height)) * cropScale);
  if (side < 1) return {};
  Resample(side);
  PaintCanvas();
  return canvas_;
}

void QrCropRenderer::Wipe() {
  std::ranges::fill(source_, 0);
  std::ranges::fill(stretchedRows_, 0);
  std::ranges::fill(luminance_, 0);
  std::ranges::fill(canvas_, 0);
}

// Bicubic sampling goes along rows and then down columns, so each row is worked out once for all cells that need it.
void QrCropRenderer::Resample(int side) {
  const auto columns = TapsAlong(sourceSize_.width, side);
  const auto rows = TapsAlong(sourceSize_.height, side);

  stretchedRows_.resize(static_cast<std::size_t>(sourceSize_.height) * CELLS);
  // Fills just the span of rows that the cells sample: for a height of 720 and a side of 432, rows
  // 142 to 577.
  for (std::size_t y = rows.front().at.front(); y <= rows.back().at.back(); ++y) {
    const float* source = &source_[y * static_cast<std::size_t>(sourceSize_.width)];
    float* stretched = &stretchedRows_[y * CELLS];
    for (const Taps& column : columns) *stretched++ = Interpolate(source, 1, column);
  }

  luminance_.resize(CELLS * CELLS);
  std::uint8_t* cell = luminance_.data();
  for (const Taps& row : rows) {
    for (std::size_t x = 0; x < CELLS; ++x) *cell++ = ToByte(Interpolate(stretchedRows_.data() + x, CELLS, row));
  }
}

void QrCropRenderer::PaintCanvas() {
  const auto [darkest, lightest] = std::ranges::minmax(luminance_);
  const auto curve = ContrastCurve(darkest, lightest);
  canvas_.assign(CANVAS_SIDE * CANVAS_SIDE * BYTES_PER_PIXEL, WHITE);
  const std::uint8_t* cell = luminance_.data();
  for (std::size_t y = 0; y < CELLS; ++y) {
    // The first cell starts at byte (96 * 1000 + 96) * 3 = 288288; the pixels around the grid keep
    // the white from assign.
    std::uint8_t* pixel = &canvas_[((BORDER_SIZE + y) * CANVAS_SIDE + BORDER_SIZE) * BYTES_PER_PIXEL];
    for (std::size_t x = 0; x < CELLS; ++x, pixel += BYTES_PER_PIXEL) pixel[0] = pixel[1] = pixel[2] = curve[*cell++];
  }
}

}  // namespace wendle
