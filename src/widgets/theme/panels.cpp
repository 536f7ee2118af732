#include "widgets/theme/panels.h"

#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float CLOSE_SIZE = 76;

Node& AddDimmedRoot(Node& parent, std::string name) {
  Node& root = parent.AddChild(std::move(name)).Hidden();
  AddFill(root, "Dim", Palette::DIM);
  return root;
}

Button& AddCloseButton(Node& frame, Handler close) {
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
  heading.Dock(Edge::Top, 84, {PADDING, 24, PADDING + CLOSE_SIZE, 0});
  Node& body = frame.AddChild("Body").Stretch({PADDING, TITLE_BAR, PADDING, 40});
  AddCloseButton(frame, std::move(close)).Anchor(Align::TopRight, {-30, -26});
  return {root, frame, body, heading};
}

PanelFrame AddPopup(Node& parent, std::string name, std::string_view title, PopupOptions options) {
  Node& root = options.dims ? AddDimmedRoot(parent, std::move(name)) : parent.AddChild(std::move(name)).Hidden();
  Node& frame = AddPlate(root, std::move(options.frameName), Plate::Window).Anchor(Align::Center).Width(options.width);
  frame.AsColumn({.spacing = 30, .padding = {52, 40, 52, 48}}).FitContent(Axes::Vertical);
  Label& heading = AddLabel(frame, "Text_Title", title, Type::TITLE).Height(72);
  if (options.close)
    AddCloseButton(frame, std::move(options.close))
        .Anchor(Align::TopRight, {Measure::CLOSE_OVERHANG, Measure::CLOSE_OVERHANG});
  return {root, frame, frame, heading};
}

Label& AddParagraph(Node& parent, std::string name, std::string_view text) {
  return AddLabel(parent, std::move(name), text, Type::Plain(34)).Wrap();
}

Node& AddButtonRow(Node& parent) {
  return AddRow(parent, "Buttons", {.spacing = 32, .align = Align::Center}).Height(Measure::BUTTON_HEIGHT);
}

}  // namespace wendle
