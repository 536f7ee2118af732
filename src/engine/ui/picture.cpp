/*
 * Draws a solid colour, a bitmap or an SVG picture into its node's rectangle, whole or cut into
 * nine pieces. Setters only store what to show and invalidate the layout where the size may
 * change; `Draw` then picks the way to draw. `ImageAt` gets the image from the painter's atlas,
 * with SVG rasterised at a side that suits the scale, and `DrawPart` puts each piece on screen
 * with the colour, mirroring and blending.
 */
#include "engine/ui/picture.h"

#include <fmt/core.h>

#include <array>
#include <bit>

#include "base/log.h"
#include "base/numbers.h"
#include "engine/drawing/painter.h"
#include "engine/drawing/picture_library.h"
#include "platform/image_codec.h"

namespace wendle {
namespace {

constexpr int EXACT_UP_TO_PIXELS = 192;
constexpr unsigned STEPS_PER_DOUBLING = 8;

// Large pictures come in few sizes, so that a growing rectangle or a resized window seldom rasterises them again.
int RasterSide(float pixels) {
  const int side = std::clamp(RoundToInt(pixels), 1, ImageCodec::MAX_SIDE);
  if (side <= EXACT_UP_TO_PIXELS) return side;
  // A side of 300 lies in the doubling from 256, so the step is 256 / 8 = 32 and the side is
  // rounded up to 320. Rounding up means that the image is shrunk slightly rather than enlarged.
  const int step = static_cast<int>(std::bit_floor(static_cast<unsigned>(side)) / STEPS_PER_DOUBLING);
  return (side + step - 1) / step * step;
}

// The part of a picture that lies under `inner` when the whole of it is drawn into `outer`.
Rect PartUnder(const Rect& inner, const Rect& outer) {
  // Rectangles have y going up while picture parts count from the top, hence the upper edges give
  // the first y. An inner rectangle 100 high, centred in an outer one of 200, gets 0.25 to 0.75.
  return {{(inner.min.x - outer.min.x) / outer.Width(), (outer.max.y - inner.max.y) / outer.Height()},
          {(inner.max.x - outer.min.x) / outer.Width(), (outer.max.y - inner.min.y) / outer.Height()}};
}

}  // namespace

Picture& Picture::SetPath(std::string_view path) {
  PictureLibrary::Source source = path.empty() ? nullptr : PictureLibrary::Find(path);
  // Setting the same missing path again warns only once in a row, as `Show` keeps the path even
  // without a source.
  if (!source && !path.empty() && path != path_) Log::Warning(fmt::format("There is no picture \"{}\"", path));
  Show(std::move(source), path);
  return *this;
}

Picture& Picture::SetBitmap(Image bitmap) {
  Show(PictureLibrary::FromBitmap(std::move(bitmap)), {});
  return *this;
}

Picture& Picture::SetSolid() {
  Show(nullptr, {});
  // Set after `Show`, which clears it.
  solid_ = true;
  return *this;
}

void Picture::Show(std::shared_ptr<const PictureSource> source, std::string_view path) {
  if (source != source_) GetNode().InvalidateLayout();
  source_ = std::move(source);
  path_ = path;
  solid_ = false;
}

Picture& Picture::SetColor(Color color) {
  color_ = color;
  return *this;
}

Picture& Picture::SetFit(PictureFit fit) {
  fit_ = fit;
  return *this;
}

Picture& Picture::SetSlice(Insets border, float scale) {
  border_ = border;
  borderScale_ = scale;
  GetNode().InvalidateLayout();
  return *this;
}

Picture& Picture::SetFillAmount(float amount) {
  fillAmount_ = Clamp01(amount);
  return *this;
}

Picture& Picture::SetFillFrom(Edge edge) {
  fillFrom_ = edge;
  return *this;
}

Picture& Picture::SetMirrored(bool mirrored) {
  mirrored_ = mirrored;
  return *this;
}

Picture& Picture::SetAdditive(bool additive) {
  additive_ = additive;
  return *this;
}

Picture& Picture::PassPointer() {
  SetCatchesPointer(false);
  return *this;
}

// With one side fixed, the other keeps the picture's proportions.
std::optional<float> Picture::ContentLength(Axis axis) const {
  if (!source_ || IsSliced()) return std::nullopt;
  const Axis other = axis == Axis::X ? Axis::Y : Axis::X;
  // A picture of 200 by 100 in a node with a wished width of 300 gets the height 100 * 300 / 200 =
  // 150. Without such a wish the picture's own length is the result.
  return source_->size[axis] * GetNode().Wish().Along(other).value_or(source_->size[other]) / source_->size[other];
}

void Picture::Draw(Painter& painter) {
  if (color_.a <= 0 || fillAmount_ <= 0 || painter.Bounds().IsEmpty() || !painter.IsVisible(painter.Bounds())) return;
  if (solid_) {
    DrawPart(painter, painter.White(), FilledPart(painter.Bounds()), Painter::WHOLE_IMAGE);
  } else if (source_ && IsSliced()) {
    DrawSliced(painter);
  } else if (source_) {
    DrawWhole(painter);
  }
}

Rect Picture::FilledPart(const Rect& rect) const {
  // With an amount of 0.25, a rectangle 200 wide has 150 units empty. Filling from the left takes
  // them off the right side, and the other edges likewise off the side opposite.
  const Vec2 empty = rect.Size() * (1 - fillAmount_);
  switch (fillFrom_) {
    case Edge::Left: return rect.Inset({0, 0, empty.x, 0});
    case Edge::Top: return rect.Inset({0, 0, 0, empty.y});
    case Edge::Right: return rect.Inset({empty.x, 0, 0, 0});
    case Edge::Bottom: return rect.Inset({0, empty.y, 0, 0});
  }
  return rect;
}

void Picture::DrawWhole(Painter& painter) const {
  const Rect& bounds = painter.Bounds();
  const auto [smaller, larger] = std::minmax({bounds.Width() / source_->size.x, bounds.Height() / source_->size.y});
  // Stretch also takes the larger scale, so that neither direction is rasterised too coarsely.
  const float scale = fit_ == PictureFit::Contain ? smaller : larger;
  const AtlasRegion& image = ImageAt(painter, scale);

  Rect whole = fit_ == PictureFit::Stretch ? bounds : Rect::Around(bounds.Center(), source_->size * scale);
  Rect shown = bounds;
  if (fit_ == PictureFit::Contain) {
    const Vec2 topLeft{whole.min.x, whole.max.y};
    // The picture is moved as a whole to put its top left corner on a pixel, which keeps its size.
    shown = whole = Rect::Around(whole.Center() + painter.Snap(topLeft) - topLeft, whole.Size());
  } else if (fit_ == PictureFit::Cover && image.opaquePart != Painter::WHOLE_IMAGE) {
    // The rasteriser may have covered the outermost pixels only in part, so they stay outside.
    whole = whole.Inset(-1 / painter.RasterScale());
  }
  shown = FilledPart(shown);
  // The part is worked out from the filled rectangle, so a partial fill cuts the picture off
  // instead of squeezing it.
  DrawPart(painter, image, shown, PartUnder(shown, whole));
}

void Picture::DrawSliced(Painter& painter) const {
  const AtlasRegion& image = ImageAt(painter, borderScale_);
  // The nine pieces are laid out within the filled part, so a partial fill keeps the borders at
  // both of its ends.
  const Rect rect = FilledPart(painter.Bounds());
  // Mirroring swaps the side borders here, and `DrawPart` flips each piece, so the left piece on
  // screen shows the picture's right border at its proper width.
  const Insets border = mirrored_ ? Insets(border_.right, border_.top, border_.left, border_.bottom) : border_;
  // In a rectangle too small for them, the borders shrink together, which keeps corners round.
  float scale = borderScale_;
  for (const Axis axis : BOTH_AXES) {
    // Borders of 40 and 40 in a rectangle 60 wide bring a scale of 1 down to 0.75. The second axis
    // can only lower it further.
    if (border.Total(axis) * scale > rect.Size()[axis]) scale = rect.Size()[axis] / border.Total(axis);
  }
  const Vec2 first = painter.Snap({rect.min.x, rect.max.y});
  const Vec2 last = painter.Snap({rect.max.x, rect.min.y});
  const Vec2 innerFirst = first + Vec2{border.left, -border.top} * scale;
  const Vec2 innerLast = last - Vec2{border.right, -border.bottom} * scale;

  // The four lines that bound the nine pieces, from the top left.
  const Vec2 seamFirst{std::min(innerFirst.x, innerLast.x), std::max(innerFirst.y, innerLast.y)};
  // Snapping the outer corners may push the inner lines past each other in a tight rectangle, and
  // the seam keeps the middle pieces from turning inside out.
  const std::array<Vec2, 4> lines{first, seamFirst, innerLast, last};
  const Vec2 size = source_->size;
  const std::array<Vec2, 4> cuts{Vec2{0, 0}, Vec2{border.left / size.x, border.top / size.y},
                                 Vec2{1 - border.right / size.x, 1 - border.bottom / size.y}, Vec2{1, 1}};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      DrawPart(painter, image, {{lines[column].x, lines[row + 1].y}, {lines[column + 1].x, lines[row].y}},
               {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}});
    }
  }
}

const AtlasRegion& Picture::ImageAt(Painter& painter, float scale) const {
  const PictureSource& source = *source_;
  if (source.svg.empty()) {
    // A bitmap has one size, so its key holds the source alone and it is added to the atlas only
    // when not found there.
    const AtlasRegion* held = painter.GetAtlas().Find({source.id});
    return held ? *held : painter.GetAtlas().AddAlone({source.id}, source.bitmap);
  }
  const int side = RasterSide(std::max(source.size.x, source.size.y) * scale * painter.RasterScale());
  const AtlasKey key{source.id, static_cast<std::uint64_t>(side)};
  // A thread that makes it keeps the source, which the picture may let go of meanwhile.
  const auto rasterize = [source = source_, side] {
    return PictureLibrary::RasterizeSvg(source->svg, {side, side}).value_or(Image());
  };
  if (shown_.source == source.id && shownAtScale_ != painter.CanvasScale()) {
    if (const AtlasRegion* standIn = painter.StandIn(key, shown_, rasterize)) return *standIn;
  }
  shown_ = key;
  shownAtScale_ = painter.CanvasScale();
  return painter.Baked(key, rasterize);
}

void Picture::DrawPart(Painter& painter, const AtlasRegion& image, const Rect& rect, Rect part) const {
  // Swapping the ends runs the part backwards: 0 to 0.25 becomes 1 to 0.75.
  if (mirrored_) part = {{1 - part.min.x, part.min.y}, {1 - part.max.x, part.max.y}};
  painter.Quad(image, rect, color_, part, additive_ ? BlendMode::Additive : BlendMode::Normal);
}

Picture& AddPicture(Node& parent, std::string name, std::string_view path) {
  return parent.AddChild(std::move(name)).Add<Picture>().SetPath(path);
}

Picture& AddFill(Node& parent, std::string name, Color color) {
  return AddPicture(parent, std::move(name)).SetSolid().SetColor(color);
}

}  // namespace wendle
