/*
 * Builds the node tree of the held-dojos window and of a single row in its list, then hands the
 * finished widgets to the two controllers as raw pointers. The window builder makes the frame, an
 * empty scroll list, the notice for an empty list and the button that collects everything; rows
 * are built separately, one call each. No account data is read here, so texts that depend on a
 * holding start blank. Button presses go straight to controller methods through HANDLER.
 */
#include "engine/ui/button.h"
#include "engine/ui/offscreen_skip.h"
#include "engine/ui/scroll_view.h"
#include "figure/zibo_mixer_controller.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/modes/dojo/dojo_manage_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

// Shared by the row and its picture: the picture is 170 - 24 = 146 high, which leaves 12 above and
// 12 below, matching the row's padding.
constexpr float ROW_HEIGHT = 170;

// Returns pointers into the tree, which are good only as long as the row stands. The label starts
// empty and takes the width left beside the icon.
DojoManageNodeController::Earning AddEarning(Node& column, std::string name, std::string_view icon) {
  Node& line = AddRow(column, std::move(name), {.spacing = 8}).Height(40);
  AddIcon(line, "Icon", icon, 36);
  return {&line, &AddLabel(line, "Text", "", Type::NUMBER).SetAlign(Align::Left).Flex()};
}

}  // namespace

DojoManageNodeController& BuildDojoManageNode(Node& parent) {
  Picture& plate = AddPlate(parent, "DojoManageNode", Plate::Card);
  Node& row = plate.GetNode().AsRow({.spacing = Measure::GAP, .padding = {18, 12}, .align = Align::Center});
  row.Height(ROW_HEIGHT).Add<OffscreenSkip>();
  auto& node = row.Add<DojoManageNodeController>();
  node.rootPanel = &row;

  Node& art = row.AddChild("Dojo").Sized(220, ROW_HEIGHT - 24);
  node.dojoBackgroundImage = &AddPicture(art, "Image_Dojo", "Dojo/Bamboo").SetFit(PictureFit::Cover);
  node.dojoBackgroundImage->GetNode().Stretch();
  node.ziboMixer = &AddFigure(art, "ZiboMixer", 120).Anchor(Align::Bottom, {0, 4});

  Node& facts = AddColumn(row, "Facts", {.spacing = 6, .align = Align::Left}).Flex();
  node.dojoNameText = &AddLabel(facts, "Text_DojoName", "", Type::HEADING).SetAlign(Align::Left).Height(46);
  node.playerTagPanel = &AddRow(facts, "PlayerTag", {.spacing = 8}).Height(40);
  AddIcon(*node.playerTagPanel, "Icon", "Icons/Team", 34);
  node.trainerZiboNameText = &AddLabel(*node.playerTagPanel, "Text_Trainer", "", Type::Plain(26)).SetAlign(Align::Left);
  AddIcon(*node.playerTagPanel, "Icon_Mastery", "Icons/Medal1", 30);
  node.trainerMasteryText = &AddLabel(*node.playerTagPanel, "Text_Mastery", "", Type::Plain(26)).SetAlign(Align::Left);
  // The notice and the player tag are both built in every row, and neither is switched off here;
  // which one shows is for the controller to decide.
  node.takenInfoPanel =
      &AddPlate(facts, "TakenInfo", Plate::Pill).AsRow({.spacing = 8, .padding = {16, 0}}).Height(48).GetNode();
  AddIcon(*node.takenInfoPanel, "Icon", "Icons/Warning", 34);
  AddLabel(*node.takenInfoPanel, "Text", "Another player has taken this dojo", Type::Plain(24, Palette::GOLD));

  Node& earnings = AddColumn(row, "Earnings", {.spacing = 4, .align = Align::Left}).Width(200);
  node.shardEarning = AddEarning(earnings, "ShardEarning", "Item/Shard");
  node.dojoPointEarning = AddEarning(earnings, "DojoPointEarning", "Item/DojoPoint");
  node.honorCoreEarning = AddEarning(earnings, "HonorCoreEarning", "Item/HonorCore");

  // The width is the exact sum of its contents: 210 for Collect, 10 of spacing and 230 for Abandon
  // make 450. Change one and the others must follow.
  Node& buttons = AddRow(row, "Buttons", {.spacing = 10, .align = Align::Center}).Width(450);
  Button& collect =
      AddTextButton(buttons, "Button_Collect", "Collect", Tone::Confirm, HANDLER(node, CollectGymEarning));
  node.collectButtonGroup = &collect.Width(210).GetNode();
  // The caption is kept apart from the button's node so that the controller can reword it without
  // rebuilding the button.
  node.collectButtonText = &CaptionOf(collect);
  node.abandonButtonGroup =
      &AddTextButton(buttons, "Button_Abandon", "Abandon", Tone::Danger, HANDLER(node, AbandonGym))
           .Width(230)
           .GetNode();
  return node;
}

// The controller sits on the holder and the window is a child of it, so switching the window off
// leaves the controller's own node active.
DojoManageController& BuildDojoManage(ZiboLobbyController& lobby) {
  Node& holder = lobby.windowLayer->AddChild("DojoManage");
  auto& manage = holder.Add<DojoManageController>();
  manage.lobby = &lobby;
  const PanelFrame window = AddWindow(holder, "DojoManagePanel", "My Dojos", HANDLER(manage, CloseDojoManagePanel));
  manage.dojoManagePanel = &window.root;
  window.body.AsColumn({.spacing = Measure::GAP});
  Node& well = AddColumn(window.body, "List").Flex();
  ScrollView& list = AddScrollList(well, "Holdings").Flex();
  manage.listRoot = &list.Content();
  manage.listRoot->AsColumn({.spacing = Measure::SMALL_GAP, .padding = {16, 14}});
  // Attached to the scroll view and not to its content, so it is not counted or cleared among the
  // rows of listRoot.
  manage.emptyNotice = &AddNotice(list, "You hold no dojo. Win a challenge to hold one.", "Icons/DojoManage");
  // Placed in the window body after the list, so it keeps its place while the rows scroll.
  manage.collectAllGroup = &AddTextButton(window.body, "Button_CollectAll", "Collect All", Tone::Main,
                                          HANDLER(manage, CollectAllGymEarning), "Item/Shard")
                                .Width(420)
                                .GetNode();
  return manage;
}

}  // namespace wendle
