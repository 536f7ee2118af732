/*
 * Builds the pieces that other widgets lie on or show: plates, icons, turning pictures, bars,
 * badges, counters, scrolling lists and notices. A plate's kind is turned into a picture path and
 * its border in one place, and builders that need such a plate go through SetPlate. Sizes and
 * offsets are set here as defaults, and the builders answer the part a caller will go on to
 * change, which for a ribbon or corner badge is the label and not the outer picture.
 */
#include "widgets/theme/surfaces.h"

#include "base/format.h"
#include "engine/layout/layout.h"
#include "engine/motion/animator.h"
#include "widgets/theme/theme.h"

namespace wendle {
namespace {

// A picture with the width of the border that keeps its shape while the middle stretches.
struct Slice {
  std::string_view path;
  Insets border;
};

Slice SliceOf(Plate plate) {
  switch (plate) {
    case Plate::Window: return {"UI/Window", 48};
    case Plate::Well: return {"UI/Well", 28};
    case Plate::Card: return {"UI/Card", 28};
    case Plate::Row: return {"UI/Row", 20};
    case Plate::RowHighlight: return {"UI/RowHighlight", 20};
    // A pair gives the horizontal border first and the vertical one second.
    case Plate::Pill: return {"UI/Pill", {28, 27}};
    case Plate::Bubble: return {"UI/Bubble", 28};
    case Plate::Field: return {"UI/TextField", 20};
    case Plate::Badge: return {"UI/Badge", {22, 21}};
    case Plate::Selection: return {"UI/Selection", 32};
    case Plate::SelectionGold: return {"UI/SelectionGold", 32};
  }
  // Reached only by a value outside the enum; a new plate needs its own case above.
  return {};
}

Picture& AddTurning(Node& parent, std::string name, std::string_view path, float size, float secondsPerTurn) {
  Picture& picture = AddIcon(parent, std::move(name), path, size);
  // The animation is tied to the node being enabled, so a hidden spinner that is shown again turns
  // without a call from its owner.
  picture.GetNode()
      .Add<Animator>()
      .Define("LoadingSpin", AnimationClip::Spin(secondsPerTurn))
      .PlayWhenEnabled("LoadingSpin");
  return picture;
}

}  // namespace

Picture& AddPlate(Node& parent, std::string name, Plate plate) {
  Picture& picture = AddPicture(parent, std::move(name));
  SetPlate(picture, plate);
  return picture;
}

void SetPlate(Picture& picture, Plate plate) {
  const Slice slice = SliceOf(plate);
  // Path and border change together, as a border kept from another plate would cut the new picture
  // in the wrong places.
  picture.SetPath(slice.path).SetSlice(slice.border);
}

Picture& AddBackdrop(Node& parent, std::string_view path) {
  return AddPicture(parent, "Backdrop", path).SetFit(PictureFit::Cover);
}

Node& AddSafeArea(Node& parent) { return parent.AddChild("SafeArea").Stretch({Measure::SAFE_MARGIN, 0}); }

Picture& AddIcon(Node& parent, std::string name, std::string_view path, float size) {
  return AddPicture(parent, std::move(name), path).PassPointer().Anchor(Align::Center, {}, {size, size});
}

Picture& AddSpinner(Node& parent, std::string name, float size) {
  return AddTurning(parent, std::move(name), "UI/Spinner", size, 0.9f);
}

Picture& AddRays(Node& parent, std::string name, float size) {
  return AddTurning(parent, std::move(name), "UI/Rays", size, 14).SetColor(Palette::GOLD);
}

Label& AddRibbon(Node& parent, std::string_view title, std::string_view path) {
  Picture& ribbon = AddPicture(parent, "Ribbon", path).SetSlice({110, 0}).Anchor(Align::Top, {}, {680, 120});
  // The larger bottom inset lifts the title: of the height of 120 it gets 84, with its centre 10
  // above the ribbon's middle.
  return AddLabel(ribbon, "Text_Title", title, Type::TITLE).Stretch({70, 8, 70, 28});
}

Bar& AddBar(Node& parent, std::string name, std::string_view fill, float height) {
  constexpr float DRAWN_HEIGHT = 40;
  // Borders and the fill's inset shrink with the bar: a height of 20 gives a scale of 0.5 and an
  // inset of 2. Unscaled borders of 19 above and below would not fit into that height.
  const float scale = height / DRAWN_HEIGHT;
  Picture& track = AddPicture(parent, std::move(name), "UI/BarTrack").SetSlice({20, 19}, scale).Height(height);
  // As a child of the track, the fill follows any later change of the track's size.
  Picture& filled = AddPicture(track, "Fill", fill).SetSlice({16, 15}, scale).Stretch(4 * scale);
  return track.GetNode().Add<Bar>(filled).SetGlide(0.25f);
}

void Badge::SetCount(int count) const {
  // Both pointers must be set, so this is for a badge that came from AddBadge, not for a default
  // one.
  text->SetText(FormatCount(count));
  // A negative count hides the badge as well.
  root->SetActive(count > 0);
}

Badge AddBadge(Node& parent) {
  // Presses on the badge go through to what lies under it, and a parent that is a row or column
  // does not count it as an entry.
  Picture& plate = AddPlate(parent, "Badge", Plate::Badge).PassPointer().IgnoreLayout().Hidden();
  plate.Anchor(Align::TopRight, {12, 12}, {46, 44});
  return {&plate.GetNode(), &AddLabel(plate, "Text_Count", "", Type::CAPTION).Stretch({4, 0})};
}

Label& AddCornerBadge(Node& parent, std::string name, Vec2 size, std::optional<Vec2> out) {
  Picture& badge = AddPlate(parent, std::move(name), Plate::Badge);
  // A badge of 80 by 40 without `out` is moved 40 right and 20 up, so a quarter of it overlaps the
  // parent.
  badge.Anchor(Align::TopRight, out.value_or(size / 2), size);
  return AddLabel(badge, "Text", "", Type::CAPTION).Stretch();
}

Counter AddCounter(Node& parent, std::string name, std::string_view icon, float width) {
  Picture& pill = AddPlate(parent, std::move(name), Plate::Pill).Sized(width, Measure::CONTROL_HEIGHT);
  // The icon hangs 16 out of the pill's left end and so covers -16 to 60; the amount's area begins
  // just after it, at 62.
  return {pill, AddIcon(pill, "Icon", icon, 76).Anchor(Align::Left, {-16, 0}),
          AddLabel(pill, "Text_Amount", "", Type::NUMBER).SetAlign(Align::Right).Stretch({62, 0, 22, 0})};
}

ScrollView& AddScrollList(Node& parent, std::string name, Axes axes) {
  ScrollView& list = AddScrollView(parent, std::move(name), axes);
  SetPlate(list.GetNode().Add<Picture>(), Plate::Well);
  // The inset keeps the content off the well's border.
  list.Viewport().Stretch(SCROLL_LIST_INSET);

  // The track belongs to the list itself and not to the viewport, so it stays in place while the
  // content scrolls.
  Node& track = list.GetNode().AddChild("ScrollTrack");
  // The track is 8 thick and lies 8 from its edge, and it stops 24 short of both ends to stay out
  // of the rounded corners. Only a purely horizontal list has it at the bottom; other axes put it
  // on the right.
  axes == Axes::Horizontal ? track.Dock(Edge::Bottom, 8, {24, 8}) : track.Dock(Edge::Right, 8, {8, 24});
  return list.SetThumb(AddPicture(track, "Thumb", "UI/ScrollThumb").SetSlice(5, 0.8f).PassPointer());
}

Node& AddNotice(Node& parent, std::string_view text, std::string_view icon) {
  Node& notice =
      AddColumn(parent, "Notice", {.spacing = Measure::SMALL_GAP, .padding = Measure::GAP, .align = Align::Center});
  AddIcon(notice, "Icon", icon, 140).SetColor(Color().WithAlpha(0.55f));
  AddLabel(notice, "Text", text, Type::Plain(30, Palette::MUTED)).Wrap();
  // Out of the layout, the notice can share a parent with a list's entries without shifting them,
  // and the owner shows it when there are none.
  return notice.IgnoreLayout().Hidden();
}

}  // namespace wendle
