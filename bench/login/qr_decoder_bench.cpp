// What a camera frame without a code costs: the scanner pays this five times a second, on the main thread.
#include <benchmark/benchmark.h>

#include "login/qr/qr_image_decoder.h"

namespace wendle {
namespace {

void FrameWithoutACode(benchmark::State& state) {
  Image frame(1280, 720);
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const auto level = static_cast<std::uint8_t>(x / 90 * 47 + y / 70 * 83 + x * y % 7);
      frame.At(x, y) = {level, level, level, 255};
    }
  }
  QrImageDecoder decoder;
  for ([[maybe_unused]] auto round : state)
    benchmark::DoNotOptimize(decoder.Decode(frame.pixels, frame.width, frame.height, false));
}
BENCHMARK(FrameWithoutACode)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wendle
