/*
 * Builds the two frames that hold a screen's content and answers references to their parts for the
 * caller to fill and show. A window stretches to fixed margins and gets a separate body, while a
 * popup is a column that grows with its content. A popup with a close button normally lies in an
 * extra room whose layout centres it and keeps it below the header. Both share the dimmed root and
 * the close button helper.
 */
#include "widgets/theme/panels.h"

#include <algorithm>

#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float CLOSE_SIZE = 76;
// Where a window's close button stands, from the window's top right corner.
constexpr Vec2 WINDOW_CLOSE_OFFSET{-30, -26};

// In the middle of the window, but no higher than the foot of the header.
class PopupPlacement final : public Layout {
 public:
  explicit PopupPlacement(float shift) : shift_(shift) {}

  // The room asks for no space on behalf of the popup in it.
  float ContentLength(Axis /*axis*/) const override { return 0; }

  // Across, a frame 860 wide in a length of 1920 starts at 530 plus the shift. Down, a frame 400
  // high in 1080 would start at 340, or at TOP if that is greater. A frame taller than the length
  // gets a negative start, so it begins at TOP too and runs on past the foot.
  void Arrange(Axis axis, float length) override {
    constexpr float TOP = Measure::HEADER_HEIGHT + Measure::CLOSE_OVERHANG;
    for (Node* frame : GetNode().ActiveChildren()) {
      const float size = frame->PreferredLength(axis);
      const float start = (length - size) / 2;
      frame->SetSlot(axis, axis == Axis::Y ? std::max(start, TOP) : start + shift_, size);
    }
  }

 private:
  float shift_;
};

Node& AddDimmedRoot(Node& parent, std::string name) {
  Node& root = parent.AddChild(std::move(name)).Hidden();
  AddFill(root, "Dim", Palette::DIM);
  return root;
}

Button& AddCloseButton(Node& frame, Handler close) {
  // A popup's frame is a column, where the button would otherwise take a place among the content
  // and add to the height.
  return AddIconButton(frame, "Button_Close", "Icons/Close", Tone::Danger, std::move(close), CLOSE_SIZE).IgnoreLayout();
}

}  // namespace

PanelFrame AddWindow(Node& parent, std::string name, std::string_view title, Handler close) {
  constexpr float PADDING = 48;
  constexpr float TITLE_BAR = 120;

  Node& root = AddDimmedRoot(parent, std::move(name));
  Node& frame = AddPlate(root, "Panel", Plate::Window);
  frame.Stretch({Measure::SAFE_MARGIN, Measure::HEADER_HEIGHT, Measure::SAFE_MARGIN, 40});
  Label& heading = AddLabel(frame, "Text_Title", title, Type::TITLE).SetAlign(Align::Left);
  // The close button reaches 30 + 76 = 106 in from the right edge, and the title stops at 48 + 76
  // = 124, so a long title stays clear of it.
  heading.Dock(Edge::Top, 84, {PADDING, 24, PADDING + CLOSE_SIZE, 0});
  // The title ends 24 + 84 = 108 below the frame's top, which leaves 12 before the body begins at
  // TITLE_BAR.
  Node& body = frame.AddChild("Body").Stretch({PADDING, TITLE_BAR, PADDING, 40});
  AddCloseButton(frame, std::move(close)).Anchor(Align::TopRight, WINDOW_CLOSE_OFFSET);
  return {root, frame, body, heading};
}

PanelFrame AddPopup(Node& parent, std::string name, std::string_view title, PopupOptions options) {
  Node& root = options.dims ? AddDimmedRoot(parent, std::move(name)) : parent.AddChild(std::move(name)).Hidden();
  // The room is what the popup's transition moves; the frame lies in it as it is placed.
  const bool placed = options.close && options.placed;
  // Whether there is a close button was settled above, before the handler is moved away further
  // down.
  Node& room = placed ? root.AddChild("PopupRoom") : root;
  // The anchor centres a popup that has no room; within a room, PopupPlacement sets the position
  // instead.
  Node& frame = AddPlate(room, std::move(options.frameName), Plate::Window).Anchor(Align::Center).Width(options.width);
  frame.AsColumn({.spacing = 30, .padding = {52, 40, 52, 48}}).FitContent(Axes::Vertical);
  Label& heading = AddLabel(frame, "Text_Title", title, Type::TITLE).Height(72);
  // The shift is used only here, so it has no effect on a popup without a close button or with
  // `placed` off.
  if (placed) room.Add<PopupPlacement>(options.shift);
  if (options.close) {
    // The positive offset pushes the button out over the corner by CLOSE_OVERHANG, the same amount
    // that PopupPlacement adds below the header.
    AddCloseButton(frame, std::move(options.close))
        .Anchor(Align::TopRight, {Measure::CLOSE_OVERHANG, Measure::CLOSE_OVERHANG});
  }
  return {root, frame, frame, heading};
}

Label& AddParagraph(Node& parent, std::string name, std::string_view text) {
  return AddLabel(parent, std::move(name), text, Type::Plain(34)).Wrap();
}

Node& AddButtonRow(Node& parent) {
  return AddRow(parent, "Buttons", {.spacing = 32, .align = Align::Center}).Height(Measure::BUTTON_HEIGHT);
}

}  // namespace wendle
