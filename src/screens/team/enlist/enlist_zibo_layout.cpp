/*
 * Builds the node tree of the enlisting window: a row of tabs and filters, a well that holds the
 * card grid, and a footer for paging and the update. The controller component is created first,
 * since the buttons are bound to its methods and the helpers store the nodes they make in its
 * public fields. No cards are made here: the controller is returned wired but unfilled.
 */
#include "engine/ui/fade_group.h"
#include "screens/team/enlist/enlist_zibo_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

// Must match the size BuildZiboCraftSelection gives its card, which is written out there
// separately.
constexpr Vec2 CARD = {200, 232};

// Makes two buttons for one tab and hands their nodes back through focus and inactive, which refer
// to the controller's own pointers. Both are 190 wide in a pair 190 wide, so one has to be hidden
// while the other shows; neither is hidden here.
void AddTabPair(Node& row, EnlistZiboController& enlist, std::string name, std::string_view caption, int tab,
                Node*& focus, Node*& inactive) {
  Node& pair = AddRow(row, std::move(name), {}).Sized(190, Measure::CONTROL_HEIGHT);
  Button& focused = AddTab(pair, "Focus", caption).Sized(190, Measure::CONTROL_HEIGHT);
  SetTabSelected(focused, true);
  // This button stands for the tab already open, so it has no handler and takes no presses.
  focused.SetInteractable(false);
  focused.GetNode().Get<Control>()->SetDims(false);
  Button& choose = AddTab(pair, "Inactive", caption, HANDLER(enlist, SetZiboListIndex, tab));
  choose.Sized(190, Measure::CONTROL_HEIGHT);
  focus = &focused.GetNode();
  inactive = &choose.GetNode();
}

void AddFilters(Node& body, EnlistZiboController& enlist) {
  Node& row = AddRow(body, "Filters", {.spacing = Measure::SMALL_GAP}).Height(Measure::CONTROL_HEIGHT);
  AddTabPair(row, enlist, "Tab_Owned", "Owned", 0, enlist.ownedFocus, enlist.ownedInactive);
  AddTabPair(row, enlist, "Tab_Delegated", "Delegated", 1, enlist.delegatedFocus, enlist.delegatedInactive);
  AddSpacer(row);
  enlist.classStepper =
      AddCyclicStepper(row, "ClassFilter", HANDLER(enlist, PrevClass), HANDLER(enlist, NextClass), 330);
  enlist.partStepper = AddCyclicStepper(row, "PartFilter", HANDLER(enlist, PrevPart), HANDLER(enlist, NextPart), 380);
  // Stepping a class or part and applying it are separate calls: the steppers change the choice,
  // and this button runs FilterZibos.
  Button& filter =
      AddTextButton(row, "Button_Filter", "Filter", Tone::Main, HANDLER(enlist, FilterZibos), "Icons/Filter");
  enlist.filterButtonGroup = &filter.Width(200).GetNode().Add<FadeGroup>();
  AddIconButton(row, "Button_ResetFilter", "Icons/Retry", Tone::Quiet, HANDLER(enlist, ResetFilter), 64);
}

void AddFooter(Node& body, EnlistZiboController& enlist) {
  Node& row = AddRow(body, "Footer", {.spacing = Measure::GAP, .align = Align::Center}).Height(Measure::BUTTON_HEIGHT);
  Button& prev = AddIconButton(row, "Button_PrevPage", "Icons/ArrowLeft", Tone::Other, HANDLER(enlist, PrevPage), 76);
  enlist.prevPageButton = &prev.GetNode();
  enlist.prevPageCanvasGroup = &prev.GetNode().Add<FadeGroup>();
  enlist.pageCountText = &AddLabel(row, "Text_PageCount", "", Type::NUMBER).Width(260);
  Button& next = AddIconButton(row, "Button_NextPage", "Icons/ArrowRight", Tone::Other, HANDLER(enlist, NextPage), 76);
  enlist.nextPageButton = &next.GetNode();
  enlist.nextPageCanvasGroup = &next.GetNode().Add<FadeGroup>();
  AddSpacer(row);
  Node& count = AddRow(row, "Selection", {.spacing = 8}).Width(300);
  AddIcon(count, "Icon", "Stats/Enlist", 48);
  enlist.selectionCountText = &AddLabel(count, "Text_SelectionCount", "", Type::NUMBER).SetAlign(Align::Left).Flex();
  Button& update = AddTextButton(row, "Button_Update", "Update", Tone::Confirm,
                                 HANDLER(enlist, InitiateUpdateEnlistZibo), "Icons/Check");
  enlist.updateButtonGroup = &update.Width(300).GetNode().Add<FadeGroup>();
}

}  // namespace

EnlistZiboController& BuildEnlistZibo(Node& parent, ZiboCraftLabController& lab, ZiboCraftDetailsController& details) {
  Node& holder = parent.AddChild("EnlistZibo");
  auto& enlist = holder.Add<EnlistZiboController>();
  enlist.ziboCraftLabController = &lab;
  enlist.ziboCraftDetailsController = &details;
  const PanelFrame window =
      AddWindow(holder, "EnlistZiboPanel", "Enlist Zibos", HANDLER(enlist, InitiateCloseEnlistZiboPanel));
  enlist.enlistZiboPanel = &window.root;
  window.body.AsColumn({.spacing = Measure::GAP});
  AddFilters(window.body, enlist);
  Picture& well = AddPlate(window.body, "Cards", Plate::Well).Flex();
  // With five columns, a page of PAGE_SIZE 10 fills two rows: 5 * 200 + 4 * 18 + 2 * 18 = 1108
  // wide and 2 * 232 + 18 + 2 * 18 = 518 high.
  enlist.ziboCraftSelectionRootPanel =
      &well.GetNode()
           .AddChild("ZiboCraftSelectionRoot")
           .Stretch()
           .AsGrid({.cell = CARD, .spacing = {18, 18}, .padding = 18, .align = Align::Center, .columns = 5});
  // Added to the well beside the grid root, not inside it, so the notice takes up no grid cell.
  enlist.emptyNotice = &AddNotice(well, "No Zibos here", "Icons/Team");
  AddFooter(window.body, enlist);
  return enlist;
}

}  // namespace wendle
