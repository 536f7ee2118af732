/*
 * Builds one sample window from the widgets of the theme and takes its picture in three window
 * shapes. AddItems fills the flexible left column with tabs and a scrolling grid, AddControls the
 * fixed right one with the single controls, and the test adds a header with counters on top. It
 * holds no EXPECT of its own, so the pictures are what it yields.
 */
#include "base/format.h"
#include "widget_stage.h"

namespace wendle {
namespace {

using Theme = WidgetTest;

void AddItems(Node& side) {
  Node& tabs = AddRow(side, "Tabs", {.spacing = Measure::SMALL_GAP}).Height(Measure::CONTROL_HEIGHT);
  // The first letter decides, so just "All" is selected; a further caption starting with A would
  // be selected too.
  for (const char* caption : {"All", "Moon", "Star", "Sun"})
    SetTabSelected(AddTab(tabs, caption, caption), *caption == 'A');

  ScrollView& list = AddScrollList(side, "Items").Flex();
  list.Content().AsGrid({.cell = {140, 140}, .spacing = {16, 16}, .padding = 20, .align = Align::Top});
  const auto items = ZiboDatabaseHelper::GetItemBaseList();
  for (int index = 0; index < 36; ++index) {
    // Spreads 36 picks evenly over the whole list: with 72 items, index 1 takes item 2 and index
    // 35 takes item 70. Multiplying before dividing matters, as size / 36 would round down first.
    // A shorter list repeats items, but an empty one has no item 0 to give.
    const auto item = items.at(index * items.size() / 36);
    Picture& cell = AddPicture(list.Content(), "Cell", ZiboDatabaseHelper::GetItemRankSprite(item->rank));
    AddIcon(cell, "Icon", ResourceHelper::LoadItemSprite(item), 104);
    AddLabel(cell, "Grade", Format("+{0}", index % 13), Type::CAPTION).SetAlign(Align::BottomRight).Stretch(10);
    if (index == 1) AddPlate(cell, "Selection", Plate::Selection).Stretch(-8);
  }
}

void AddControls(Node& well) {
  AddLabel(well, "Name", "Every control", Type::HEADING).SetAlign(Align::Left);
  AddLabel(well, "Note", "A muted note, with glyphs from the second font: ★ ✓", Type::NOTE).SetAlign(Align::Left);
  AddLabel(AddBar(well, "Bar", "UI/BarFillGreen").SetValue(0.7f), "Text", "1872/2400", Type::CAPTION);
  AddInput(well, "Input", "Team name");
  AddDropdown(well, "Dropdown").SetOptions({"Any grade", "Grade 1", "Grade 2"});
  AddSlider(well, "Slider").SetValue(0.4f);

  Node& small = AddRow(well, "Small", {.spacing = 20, .align = Align::Center}).Height(130);
  AddSwitch(small, "Switch").SetOn(true);
  AddIconButton(small, "Info", "Icons/Info", Tone::Other);
  AddBadge(AddTile(small, "Mail", "Icons/Mail", "Mail")).SetCount(2);
  AddSpinner(small, "Spinner", 72);

  AddSpacer(well);
  Node& buttons = AddButtonRow(well);
  // Disabled on purpose next to an enabled button, so that both looks are in the picture.
  AddTextButton(buttons, "Salvage", "Salvage", Tone::Quiet).Width(250).SetInteractable(false);
  AddTextButton(buttons, "Upgrade", "Upgrade", Tone::Confirm, {}, "Icons/Upgrade");
}

TEST_F(Theme, EveryWidgetFitsItsPlaceInEveryWindowShape) {
  // Has to exist before AddItems, which reads the item list from the database helper.
  const DevelopmentCatalogue catalogue;
  AddBackdrop(stage.Root(), "Backdrops/Lobby");
  const PanelFrame window = AddWindow(stage.Root(), "SamplePanel", "Primal Forge", {});
  window.body.AsRow({.spacing = Measure::GAP});
  AddItems(AddColumn(window.body, "Left", {.spacing = 20}).Flex());
  AddControls(AddPlate(window.body, "Right", Plate::Well).Width(640).AsColumn({.spacing = 16, .padding = 28}));
  window.root.SetActive(true);

  Node& header = AddRow(AddSafeArea(stage.Root()), "Header", {.spacing = 36, .align = Align::Right});
  header.Dock(Edge::Top, Measure::HEADER_HEIGHT);
  for (const char* icon : {"Item/Energy", "Item/Shard", "Item/Gem"})
    AddCounter(header, icon, icon, 230).amount.SetText("128400");

  stage.Settle();
  stage.Screenshot("theme");
  // About 2.2 to 1, then 4 to 3 below: the fixed 640 of the right column stays while the left one
  // takes up the difference.
  stage.Screenshot("theme-wide", {2400, 1080});
  stage.Screenshot("theme-tall", {1024, 768});
}

}  // namespace
}  // namespace wendle
