// Every kind of element on one screen, to be looked at.
#include <gtest/gtest.h>

#include "engine/layout/layout.h"
#include "engine/motion/burst.h"
#include "engine/motion/floating_text.h"
#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "support/engine/stage.h"

namespace wendle {
namespace {

// The left alignment sets the title apart from CAPTION, which leaves the alignment at its default.
constexpr TextStyle TITLE{.weight = FontWeight::Black, .size = 54, .outline = 6, .align = Align::Left};
constexpr TextStyle CAPTION{.weight = FontWeight::Black, .size = 38, .outline = 5};
constexpr TextStyle BODY{.size = 24, .color = Color::Hex(0xb9aee6), .align = Align::Left};

// A grid of 40 cells in a scroll view. The track is a child of the view and not of its content, so
// the thumb does not scroll away with the cells.
void BuildCells(Node& parent) {
  ScrollView& list = AddScrollView(parent, "Cells").Flex();
  list.GetNode().Add<Picture>().SetPath("UI/Well").SetSlice(30);
  list.Viewport().Stretch(8);
  list.Content().AsGrid({.cell = {140, 140}, .spacing = {16, 16}, .padding = 16, .align = Align::Top});
  Node& track = list.GetNode().AddChild("Track").Dock(Edge::Right, 12, {10, 24});
  list.SetThumb(AddPicture(track, "Thumb", "UI/ScrollThumb").SetSlice(6));
  for (int i = 0; i < 40; ++i) {
    // The remainder cycles through Rank1 to Rank7, so cells 0, 7 and 14 share a picture and 40
    // cells need only seven.
    Picture& cell = AddPicture(list.Content(), "Cell", "UI/Rank" + std::to_string(i % 7 + 1));
    // Each icon is turned 20 degrees further than the last. Cell 18 reaches 360 and looks like
    // cell 0 again.
    AddPicture(cell, "Icon", "UI/Spinner").Stretch(28).Rotated(static_cast<float>(i) * 20);
    AddLabel(cell, "Grade", "+" + std::to_string(i), CAPTION).SetFontSize(30).Anchor(Align::BottomRight, {-12, 8});
  }
}

// Flex lets the buttons of a row share its width, whatever their captions. The caption is also
// part of the node's name, so two buttons with different captions can be told apart.
void BuildButton(Node& parent, const std::string& caption, std::string_view face, bool interactable) {
  Button& button = AddButton(parent, "Button_" + caption).Flex();
  AddPicture(button, "Face", face).SetSlice(30);
  AddLabel(button, "Text", caption, CAPTION).Stretch({0, 0, 0, 8});
  button.SetInteractable(interactable);
}

// The width is fixed at 620, and the flexible list beside it takes what is left of the row.
void BuildControls(Node& parent) {
  Node& column =
      AddPicture(parent, "Controls", "UI/Well").SetSlice(30).Width(620).AsColumn({.spacing = 20, .padding = 30});
  AddLabel(column, "Story",
           "A long text wraps at its spaces, takes the height it needs and borrows ★ and ✓.<br>Then a break.", BODY)
      .Wrap();
  AddLabel(column, "Name", "A name that is far too long for the one line that it has been given", BODY).Ellipsis();

  Node& bar = AddPicture(column, "Bar", "UI/BarTrack").SetSlice(20).Height(40);
  // The fill is made first because the component is constructed with it. The slider below is built
  // the same way from its fill and knob.
  bar.Add<Bar>(AddPicture(bar, "Fill", "UI/BarFillGreen").SetSlice(16).Stretch(4)).SetValue(0.6f);
  Node& slider = AddPicture(column, "Slider", "UI/BarTrack").SetSlice(20).Height(40);
  Picture& fill = AddPicture(slider, "Fill", "UI/BarFillGold").SetSlice(16).Stretch(4);
  slider.Add<Slider>(fill, AddPicture(slider, "Knob", "UI/SliderKnob").Sized(56, 56)).SetValue(0.3f);

  AddTextField(column, "Field").Height(64).GetNode().Add<Picture>().SetPath("UI/TextField").SetSlice(22);
  Node& choice = AddPicture(column, "Choice", "UI/TabOff").SetSlice(22).Height(64);
  choice.Add<Dropdown>(AddLabel(choice, "Caption")).SetOptions({"Moon", "Star", "Sun"});

  AddSpacer(column);
  Node& buttons = AddRow(column, "Buttons", {.spacing = 20}).Height(92);
  BuildButton(buttons, "Salvage", "UI/ButtonQuiet", false);
  BuildButton(buttons, "Upgrade", "UI/ButtonConfirm", true);
}

void BuildGallery(Node& root) {
  // Added first so that it lies behind the window: later siblings are in front.
  AddFill(root, "Backdrop", Color::Hex(0x2b2155));
  Node& window =
      AddPicture(root, "Window", "UI/Window").SetSlice(48).Stretch({100, 60}).AsColumn({.spacing = 16, .padding = 44});
  AddLabel(window, "Title", "Gallery of Wavy Type", TITLE);
  Node& body = AddRow(window, "Body", {.spacing = 24}).Flex();
  BuildCells(body);
  BuildControls(body);
}

TEST(Gallery, DrawsInAFewCallsAndRasterisesOnlyOnce) {
  Stage stage;
  // Spawn lets the builder finish the whole tree before any component in it wakes.
  stage.Root().Spawn(BuildGallery);
  // Scrolling, typing and opening the dropdown put those elements into a state that a freshly
  // built screen would not show. The floating text and the burst join them, and time then advances
  // a little so that both are caught in motion.
  stage.Scroll("Cells", 0.5f);
  stage.Type("Field", "Typed by hand");
  stage.Press("Choice");
  SpawnFloatingText(stage.Root(), {-300, 0}, "COMBO 3");
  SpawnBurst(stage.Root(), {-500, 100}, {.picture = "UI/Circle"});
  stage.Advance(0.3f);
  stage.Screenshot("engine-gallery");
  stage.Screenshot("engine-gallery-wide", {2400, 1000});

  // Drawn once more after the screenshots, which have already needed the same pictures. The
  // statistics are those of the last draw, so a count of zero shows that nothing is rasterised
  // twice.
  stage.engine.Draw();
  // The cells alone are built from 120 elements, a picture, an icon and a label for each of 40, so
  // the limit holds only if many elements share a call.
  EXPECT_LE(stage.engine.LastDrawStats().drawCalls, 10);
  EXPECT_EQ(stage.engine.LastDrawStats().imagesRasterized, 0);
}

}  // namespace
}  // namespace wendle
