// Shows a picture or a plain colour in its node's rectangle.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/drawing/atlas_key.h"
#include "engine/drawing/drawable.h"
#include "engine/nodes/widget.h"

namespace wendle {

struct AtlasRegion;
struct Image;
struct PictureSource;

enum class PictureFit {
  Contain,  // All of it, as large as fits.
  Cover,    // Fills the rectangle and loses what sticks out: for backdrops.
  Stretch,
};

// It swallows presses unless it is told to `PassPointer`.
class Picture final : public Widget<Picture, Drawable> {
 public:
  Picture() { SetCatchesPointer(true); }

  // An empty path shows nothing; so does an unknown one, with a warning.
  Picture& SetPath(std::string_view path);
  const std::string& Path() const { return path_; }
  bool IsMissing() const { return !path_.empty() && !source_; }
  // A downloaded or computed image in place of a resource.
  Picture& SetBitmap(Image bitmap);
  // The plain colour in place of a picture.
  Picture& SetSolid();

  // Multiplies the picture.
  Picture& SetColor(Color color);
  Color GetColor() const { return color_; }

  Picture& SetFit(PictureFit fit);
  // Stretches only the middle. The border is in the picture's own units, each drawn `scale` canvas units large.
  Picture& SetSlice(Insets border, float scale = 1);
  // Shows only that share, from the given edge. A sliced picture shrinks instead and so keeps its ends.
  Picture& SetFillAmount(float amount);
  Picture& SetFillFrom(Edge edge);
  float FillAmount() const { return fillAmount_; }
  Picture& SetMirrored(bool mirrored);
  // Lightens what lies behind: for glows and flashes.
  Picture& SetAdditive(bool additive);
  Picture& PassPointer();

  void Draw(Painter& painter) override;
  std::optional<float> ContentLength(Axis axis) const override;

 private:
  void Show(std::shared_ptr<const PictureSource> source, std::string_view path);
  bool IsSliced() const { return border_ != Insets(); }
  Rect FilledPart(const Rect& rect) const;
  void DrawWhole(Painter& painter) const;
  void DrawSliced(Painter& painter) const;
  void DrawPart(Painter& painter, const AtlasRegion& image, const Rect& rect, Rect part) const;
  // `scale` is in the node's units for each of the picture's own.
  const AtlasRegion& ImageAt(Painter& painter, float scale) const;

  std::shared_ptr<const PictureSource> source_;
  Color color_;
  Insets border_;
  float borderScale_ = 1;
  float fillAmount_ = 1;
  Edge fillFrom_ = Edge::Left;
  PictureFit fit_ = PictureFit::Contain;
  bool solid_ = false;
  bool mirrored_ = false;
  bool additive_ = false;
  std::string path_;
  // The image last drawn at its own size, and the canvas's scale then: it stands in while the window takes a new size.
  mutable AtlasKey shown_;
  mutable float shownAtScale_ = 0;
};

Picture& AddPicture(Node& parent, std::string name, std::string_view path = {});
Picture& AddFill(Node& parent, std::string name, Color color);

}  // namespace wendle
