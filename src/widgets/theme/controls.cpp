/*
 * Builds the themed buttons, tabs, fields, switches, sliders and dropdowns from plain engine
 * controls. Each builder makes the node, puts a stretchable picture on it or below it, and adds
 * icons and captions as children. The functions that change a button's look later find that same
 * picture and caption again through PictureOf and CaptionOf, so they keep no record of what was
 * built.
 */
#include "widgets/theme/controls.h"

#include "engine/layout/layout.h"
#include "widgets/theme/surfaces.h"
#include "widgets/theme/theme.h"

namespace wendle {
namespace {

constexpr float BUTTON_WIDTH = 300;
// A button's picture has a lip at the bottom, so what stands on its face sits a little above its middle.
constexpr float LIP = 12;

std::string_view FaceOf(Tone tone) {
  switch (tone) {
    case Tone::Main: return "UI/ButtonMain";
    case Tone::Confirm: return "UI/ButtonConfirm";
    case Tone::Other: return "UI/ButtonOther";
    case Tone::Quiet: return "UI/ButtonQuiet";
    case Tone::Danger: return "UI/ButtonDanger";
  }
  // With no default case, a compiler can warn about a tone that has no picture; this line serves
  // only values outside the enum.
  return {};
}

// The first call adds the picture and later calls find it, so restyling a button never stacks a
// second one on it.
Picture& PictureOf(Button& button) { return button.GetNode().GetOrAdd<Picture>(); }

Button& AddFace(Node& parent, std::string name, Tone tone, Handler handler) {
  Button& button = AddButton(parent, std::move(name), std::move(handler));
  // One slice fits the faces of all tones, which is why SetTone can change the path alone.
  PictureOf(button).SetPath(FaceOf(tone)).SetSlice({30, 32, 30, 32});
  return button;
}

void DressOption(Node& row, const std::string& option, bool chosen) {
  if (chosen) AddPlate(row, "Plate", Plate::RowHighlight);
  AddLabel(row, "Text", option, Type::BODY).SetAlign(Align::Left).Stretch({20, 0});
}

}  // namespace

Button& AddTextButton(Node& parent, std::string name, std::string_view caption, Tone tone, Handler handler,
                      std::string_view icon) {
  Button& button =
      AddFace(parent, std::move(name), tone, std::move(handler)).Sized(BUTTON_WIDTH, Measure::BUTTON_HEIGHT);
  if (!icon.empty()) AddIcon(button, "Icon", icon, 56).Anchor(Align::Left, {22, LIP / 2});
  // The icon covers 22 to 78 from the left, so a caption starting at 84 clears it by 6; without an
  // icon it starts at 20. The bottom inset of LIP raises the text's centre by half of that, 6,
  // level with the icon.
  AddLabel(button, "Text", caption, Type::HEADING).Stretch({icon.empty() ? 20.0f : 84.0f, 0, 20, LIP});
  return button;
}

Button& AddIconButton(Node& parent, std::string name, std::string_view icon, Tone tone, Handler handler, float size) {
  // The extra height makes room for the lip: a size of 80 gives a button of 80 by 86, with an icon
  // of about 51 raised by 5.
  Button& button = AddFace(parent, std::move(name), tone, std::move(handler)).Sized(size, size + LIP / 2);
  AddIcon(button, "Icon", icon, size * 0.64f).At({0, LIP / 2 - 1});
  return button;
}

Button& AddTile(Node& parent, std::string name, std::string_view icon, std::string_view caption, Handler handler) {
  Button& tile = AddButton(parent, std::move(name), std::move(handler)).Sized(116, 124);
  PictureOf(tile).SetPath("UI/Tile").SetSlice(36);
  AddIcon(tile, "Icon", icon, 92).At({0, 9});
  // Negative insets let the caption reach 10 past each side and 4 below, so a tile 116 wide has
  // 136 for its text.
  AddLabel(tile, "Text", caption, Type::CAPTION).Dock(Edge::Bottom, 32, {-10, 0, -10, -4});
  return tile;
}

Button& AddTab(Node& parent, std::string name, std::string_view caption, Handler handler) {
  Button& tab = AddButton(parent, std::move(name), std::move(handler)).Sized(180, Measure::CONTROL_HEIGHT);
  AddLabel(tab, "Text", caption).Stretch({14, 0});
  // This has to follow the label, because it restyles the caption that CaptionOf finds.
  SetTabSelected(tab, false);
  return tab;
}

// Needs a button with a label below it. AddTextButton, AddTile and AddTab make one; AddIconButton
// does not.
Label& CaptionOf(Button& button) { return *Handle(button.GetNode().FindInChildren<Label>()); }

void SetTone(Button& button, Tone tone) { PictureOf(button).SetPath(FaceOf(tone)); }

void SetTabSelected(Button& tab, bool selected) {
  PictureOf(tab).SetPath(selected ? "UI/TabOn" : "UI/TabOff").SetSlice(22);
  // The style is replaced as a whole, so deselecting also brings back the smaller role's size and
  // muted colour.
  CaptionOf(tab).SetStyle(selected ? Type::NUMBER : Type::Plain(30, Palette::MUTED));
}

TextField& AddInput(Node& parent, std::string name, std::string_view placeholder) {
  TextField& field = AddTextField(parent, std::move(name), {.size = 30, .color = Palette::TEXT, .align = Align::Left});
  SetPlate(field.GetNode().Add<Picture>(), Plate::Field);
  return field.SetPlaceholder(placeholder).Height(76);
}

Toggle& AddSwitch(Node& parent, std::string name) {
  Node& node = parent.AddChild(std::move(name)).Sized(120, Measure::CONTROL_HEIGHT);
  // Made in its own statement so that it is surely the first child: the order in which call
  // arguments are evaluated is not fixed.
  Node& off = AddPicture(node, "Off", "UI/ToggleOff");
  return node.Add<Toggle>(AddPicture(node, "On", "UI/ToggleOn"), &off);
}

Slider& AddSlider(Node& parent, std::string name) {
  Node& node = parent.AddChild(std::move(name)).Height(Measure::CONTROL_HEIGHT);
  // The insets of 18 above and below make the track thinner than the control, whose full height
  // remains for the knob.
  Picture& track = AddPicture(node, "Track", "UI/BarTrack").SetSlice({20, 19}, 0.7f).Stretch({0, 18});
  Picture& fill = AddPicture(track, "Fill", "UI/BarFillGold").SetSlice({16, 15}, 0.7f).Stretch(3);
  // The fill lies inside the track, but the knob is a child of the whole control, as it is 56 high
  // and must not be bound to the thin track.
  return node.Add<Slider>(fill, AddIcon(node, "Knob", "UI/SliderKnob", 56));
}

Dropdown& AddDropdown(Node& parent, std::string name) {
  Picture& field = AddPlate(parent, std::move(name), Plate::Field).Height(Measure::CONTROL_HEIGHT);
  // The right inset of 60 keeps long captions off the arrow, which covers 14 to 54 from the right
  // edge.
  Label& caption = AddLabel(field, "Text", "", Type::BODY).SetAlign(Align::Left).Stretch({20, 0, 60, 0});
  AddIcon(field, "Arrow", "Icons/ArrowDown", 40).Anchor(Align::Right, {-14, 0});
  // It captures nothing, so the dropdown can keep it after this function has returned.
  const auto dressList = [](Node& list) { SetPlate(list.Add<Picture>(), Plate::Field); };
  return field.GetNode().Add<Dropdown>(caption, DropdownLook{.dressList = dressList, .dressRow = DressOption});
}

}  // namespace wendle
