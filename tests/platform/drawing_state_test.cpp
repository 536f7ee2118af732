/*
 * Tests the list of drawing states: how it is written as text and read back, how a state follows
 * from a texture and a blend, and which states a real renderer collects. The constants at the top
 * are shared, and the last test draws textures whose sizes and scales lead to just these states.
 */
#include "platform/drawing_state.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/driver_leaks.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"

namespace wendle {

// GoogleTest finds this by the namespace of its argument, so it has to stand outside the unnamed
// namespace. Failed comparisons then show states as text.
void PrintTo(const DrawingState& state, std::ostream* out) { *out << DrawingStatesText(std::array{state}); }

namespace {

constexpr DrawingState BACKDROP{.textured = true, .blend = BlendMode::Opaque};
constexpr DrawingState PAGE{
    .textured = true, .powerOfTwoWidth = true, .powerOfTwoHeight = true, .blend = BlendMode::Normal, .smooth = true};
constexpr DrawingState GLOW{.blend = BlendMode::Additive};

TEST(DrawingStates, TheirListReadsBackAsWrittenAndPassesOverWhatIsNotOne) {
  const std::vector<DrawingState> states{BACKDROP, PAGE, GLOW};
  EXPECT_EQ(ParseDrawingStates(DrawingStatesText(states)), states);

  // The lines have too few or too many fields, a value out of range, a stray character or a
  // doubled space. A good line follows each, to show that reading goes on after a bad one.
  for (const std::string line : {"", "1 1 1 0", "1 1 1 0 1 0", "2 0 0 0 0", "1 0 0 5 0", "1 0 0 -1 0", "1 0 0 0 2",
                                 "a 0 0 0 0", "1 0 0 0 0x", "1  0 0 0 0"}) {
    EXPECT_EQ(ParseDrawingStates(line + "\n" + DrawingStatesText(std::array{GLOW})), std::vector{GLOW}) << line;
  }
  // A repeated state keeps its first place and is not listed again.
  EXPECT_EQ(ParseDrawingStates(DrawingStatesText(std::array{PAGE, GLOW, PAGE})), (std::vector{PAGE, GLOW}));
  // Without a texture only the blend counts: one state, not two.
  EXPECT_EQ(ParseDrawingStates("0 1 1 1 1\n0 0 0 1 0\n"), std::vector{GLOW});
}

// A texture without a graphics device: the state depends on nothing but its size.
class SizedTexture final : public Texture {
 public:
  explicit SizedTexture(PixelSize size) : size_(size) {}
  PixelSize Size() const override { return size_; }
  void Update(int, int, const Image&) override {}

 private:
  PixelSize size_;
};

TEST(DrawingStates, OnlyWhetherATexturesSidesArePowersOfTwoCounts) {
  struct Case {
    PixelSize size;
    bool powerOfTwoWidth;
    bool powerOfTwoHeight;
  };
  // A side of 1 counts as a power of two, and the two sides are judged apart.
  for (const Case& sample : {Case{{1024, 1024}, true, true}, Case{{704, 258}, false, false},
                             Case{{1024, 258}, true, false}, Case{{1, 3}, true, false}}) {
    const SizedTexture texture(sample.size);
    const DrawingState state = DrawingState::Of(&texture, BlendMode::Normal, true);
    EXPECT_TRUE(state.textured);
    EXPECT_EQ(state.powerOfTwoWidth, sample.powerOfTwoWidth) << sample.size.width;
    EXPECT_EQ(state.powerOfTwoHeight, sample.powerOfTwoHeight) << sample.size.height;
  }
  // Smoothing was asked for, but without a texture it is dropped, as in GLOW.
  EXPECT_EQ(DrawingState::Of(nullptr, BlendMode::Additive, true), GLOW);
}

// What the build installs for a first start to prepare: each state of the first frame once, in the order in which it
// met them, and none of a later frame's.
TEST(DrawingStates, TheRendererNamesThoseOfItsFirstFrame) {
  // Declared first, so that it outlives the window and the renderer.
  const IgnoreDriverLeaks ignoreDriverLeaks;
  SdlWindow window("", {64, 64}, WindowPlace::Offscreen);
  SdlRenderer renderer(window);
  const auto page = renderer.CreateTexture({16, 16});
  const auto backdrop = renderer.CreateTexture({10, 6});
  // The corners always span the whole texture, so the size drawn decides whether it is scaled.
  const auto rectangle = [&](const Texture* texture, float width, float height, BlendMode blend) {
    const std::array<Vertex, 4> corners{{{0, 0, 0, 0}, {width, 0, 1, 0}, {width, height, 1, 1}, {0, height, 0, 1}}};
    const std::array<std::uint32_t, 6> indices{0, 1, 2, 0, 2, 3};
    renderer.Draw({texture, corners, indices, std::nullopt, blend});
  };

  renderer.BeginFrame({});
  rectangle(backdrop.get(), 10, 6, BlendMode::Opaque);  // Texel for texel, and so sampled sharply.
  rectangle(page.get(), 16, 16, BlendMode::Normal);
  rectangle(nullptr, 8, 8, BlendMode::Additive);
  rectangle(page.get(), 40, 40, BlendMode::Normal);  // Scaled, and so smoothly.
  // This repeats the second state and must add nothing to the list.
  rectangle(page.get(), 16, 16, BlendMode::Normal);
  renderer.EndFrame();
  renderer.BeginFrame({});
  rectangle(nullptr, 8, 8, BlendMode::Multiply);
  renderer.EndFrame();

  // The same texture as PAGE, but unsmoothed: a change of scale alone makes another state.
  const DrawingState sharpPage{.textured = true, .powerOfTwoWidth = true, .powerOfTwoHeight = true};
  EXPECT_EQ(renderer.FirstFrameStates(), (std::vector{BACKDROP, sharpPage, GLOW, PAGE}));
}

}  // namespace
}  // namespace wendle
