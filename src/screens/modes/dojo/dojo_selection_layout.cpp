/*
 * Builds the node trees for a dojo row, the selection window and the training result popup, and
 * stores pointers to their nodes in the controllers that fill them later. In the window and the
 * popup the controller goes on a holder node first, because the close handler binds to it and the
 * tree hangs below it. Labels that show data start empty, so nothing here reads a dojo or a
 * training. The row builder stands apart from the window, since rows are made one per dojo under
 * the window's list root.
 */
#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/offscreen_skip.h"
#include "engine/ui/scroll_view.h"
#include "figure/zibo_mixer_controller.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/modes/dojo/dojo_selection_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float ROW_HEIGHT = 150;
// Wide enough for the trainer view, whose stage, facts and part grid are each 610 wide, which
// leaves 30 to spare.
constexpr float DETAIL_WIDTH = 640;

// Returns the text label rather than the row, because the icon stays fixed and the caller changes
// only the text. The label takes the width left by the icon and cuts a long name short with an
// ellipsis.
Label& AddLine(Node& column, std::string name, std::string_view icon, const TextStyle& style) {
  Node& line = AddRow(column, std::move(name), {.spacing = 8}).Height(36);
  AddIcon(line, "Icon", icon, 32);
  return AddLabel(line, "Text", "", style).SetAlign(Align::Left).Ellipsis().Flex();
}

// Called once per side with the same structure, so that the values before and after line up across
// the popup. It overwrites the pointers in the given side, which must outlive the call.
void AddSide(DojoResultController::Side& side, Node& row, std::string name, std::string_view caption) {
  Node& column = AddPlate(row, std::move(name), Plate::Well).AsColumn({.spacing = 8, .padding = {20, 16}}).Flex();
  AddLabel(column, "Caption", caption, Type::Plain(24, Palette::MUTED)).Height(32);
  Node& title = AddRow(column, "Title", {.spacing = 10}).Height(48);
  side.nameText = &AddLabel(title, "Text_PartName", "", Type::HEADING).SetAlign(Align::Left).Ellipsis().Flex();
  side.levelText = &AddLabel(title, "Text_Level", "", Type::Outlined(34, Palette::GOLD));
  side.expBar = &AddBar(column, "ExpBar", "UI/BarFillBlue", 36);
  // A child of the bar's own node, stretched over it, so the numbers lie on the bar instead of
  // taking a line below it.
  side.expText = &AddLabel(side.expBar->GetNode(), "Text_Exp", "", Type::CAPTION).Stretch();
  Node& cost = AddRow(column, "Cost", {.spacing = 8}).Height(44);
  AddLabel(cost, "Caption", "Cost", Type::Plain(24, Palette::MUTED));
  side.costImage = &AddIcon(cost, "Image_Cost", "Gems/Moon", 40);
  side.costText = &AddLabel(cost, "Text_Cost", "", Type::NUMBER);
  // The pointer parameters are references, so the lambda writes straight into the side's fields.
  // The row gets no fixed height because its text wraps, and its root is stored beside the label
  // so that a whole effect line can be switched as one.
  const auto effect = [&column](std::string effectName, Node*& root, Label*& text) {
    root = &AddRow(column, std::move(effectName), {.spacing = 8});
    text = &AddLabel(*root, "Text", "", Type::Plain(24)).SetAlign(Align::Left).Wrap().Flex();
  };
  effect("Active", side.activeRoot, side.activeText);
  effect("Passive", side.passiveRoot, side.passiveText);
  effect("Trigger", side.triggerRoot, side.triggerText);
}

}  // namespace

// Controller and button share the row's node, so the whole row is the click target, and SelectGym
// runs on the controller of that very row.
DojoNodeController& BuildDojoNode(Node& parent) {
  Picture& plate = AddPlate(parent, "DojoNode", Plate::Card);
  Node& row = plate.GetNode().AsRow({.spacing = Measure::GAP, .padding = {18, 12}, .align = Align::Center});
  row.Height(ROW_HEIGHT).Add<OffscreenSkip>();
  auto& node = row.Add<DojoNodeController>();
  row.Add<Button>().Bind(HANDLER(node, SelectGym));
  node.rootPanel = &row;
  // Stretched by -6 on each edge, the frame reaches 6 units beyond the row. It has to leave the
  // layout, or the row would give it a place of its own beside the picture and the facts.
  node.selectedFrame = &AddPlate(row, "Selected", Plate::SelectionGold).Stretch({-6, -6, -6, -6}).GetNode();
  node.selectedFrame->IgnoreLayout();

  // The row's 150 less 12 of padding above and below leaves 126, which is the height used here. A
  // change of the padding must change the 24 as well.
  Node& art = row.AddChild("Dojo").Sized(200, ROW_HEIGHT - 24);
  node.dojoBackgroundImage = &AddPicture(art, "Image_Dojo", "Dojo/Bamboo").SetFit(PictureFit::Cover);
  node.dojoBackgroundImage->GetNode().Stretch();
  node.trainerMixer = &AddFigure(art, "TrainerMixer", 110).Anchor(Align::Bottom, {0, 4});

  Node& facts = AddColumn(row, "Facts", {.spacing = 4, .align = Align::Left}).Flex();
  node.dojoNameText = &AddLabel(facts, "Text_DojoName", "", Type::HEADING).SetAlign(Align::Left).Height(46);
  node.ownerNameText = &AddLine(facts, "Owner", "Icons/Crown", Type::Plain(24));
  node.trainerZiboNameText = &AddLine(facts, "Trainer", "Icons/Team", Type::Plain(24));

  Node& side = AddColumn(row, "Grade", {.spacing = 6, .align = Align::Center}).Width(200);
  Node& stars = AddRow(side, "Stars", {.spacing = 2, .align = Align::Center}).Height(44);
  // Looping by reference puts each new icon into the controller's array. Four stars of 40 with
  // three gaps of 2 take 166 of the column's 200.
  for (Picture*& star : node.trainerStarImages) star = &AddIcon(stars, "Star", "Icons/StarOff", 40);
  node.dojoExpText = &AddLabel(side, "Text_Exp", "", Type::Outlined(28, Palette::GREEN)).Height(38);
  node.trainerMasteryText = &AddLabel(side, "Text_Mastery", "", Type::NOTE).Height(30);
  return node;
}

DojoSelectionController& BuildDojoSelection(ZiboLobbyController& lobby) {
  Node& holder = lobby.windowLayer->AddChild("DojoSelection");
  // Must come before the window and the tabs, whose callbacks refer to this controller. It sits on
  // the holder, not on the panel that Show and Hide act on.
  auto& selection = holder.Add<DojoSelectionController>();
  selection.lobby = &lobby;
  const PanelFrame window =
      AddWindow(holder, "DojoSelectionPanel", "Train at a Dojo", HANDLER(selection, CloseDojoSelectionPanel));
  selection.dojoSelectionPanel = &window.root;
  window.body.AsRow({.spacing = Measure::GAP});

  Node& left = AddColumn(window.body, "Dojos", {.spacing = Measure::SMALL_GAP}).Flex();
  // The callback keeps a reference to the controller, so the tabs must not outlive it; both belong
  // to the holder's tree.
  selection.levelTabs =
      AddDojoLevelTabs(left, &selection, [&selection](int index) { selection.SelectFilterIndex(index); });
  Node& well = AddColumn(left, "List").Flex();
  ScrollView& list = AddScrollList(well, "DojoList").Flex();
  selection.listRoot = &list.Content();
  selection.listRoot->AsColumn({.spacing = Measure::SMALL_GAP, .padding = {16, 14}});
  // Added to the list itself and not to its content, where the dojo rows go, so the notice is not
  // one of the rows in that column.
  selection.emptyNotice = &AddNotice(list, "No dojo of this level", "Icons/Dojo");

  Node& right =
      AddColumn(window.body, "Details", {.spacing = Measure::GAP, .align = Align::Center}).Width(DETAIL_WIDTH);
  // With stars, the view gets no spirit grade or mastery label. Both pointers stay null, and code
  // that uses this view must test them.
  selection.trainer = AddDojoTrainerView(right, true);
  // A training shows no primal core.
  selection.trainer.primalImage->GetNode().SetActive(false);
  // Hidden once, at build time. ShowTrainerPrimal or ShowTrainerEnchant called for this view could
  // turn these nodes on again.
  selection.trainer.primalEnchantRoot->SetActive(false);
  // Placed under the trainer's root rather than the right column, so that it disappears with the
  // trainer while the prompt to choose a dojo is shown. The caption is a placeholder, reached
  // later through spendCostText.
  Button& train = AddTextButton(*selection.trainer.root, "Button_TrainAtDojo", "SPEND 0", Tone::Confirm,
                                HANDLER(selection, InitiateTraining), "Icons/Training");
  train.Width(420);
  selection.trainButtonRoot = &train.GetNode();
  selection.spendCostText = &CaptionOf(train);
  return selection;
}

DojoResultController& BuildDojoResult(ZiboLobbyController& lobby) {
  Node& holder = lobby.popupLayer->AddChild("DojoResult");
  auto& result = holder.Add<DojoResultController>();
  result.lobby = &lobby;
  const PanelFrame popup = AddPopup(holder, "DojoResultPopup", "Training Complete",
                                    {.width = 1400, .close = HANDLER(result, HideDojoResult)});
  result.dojoResultPanel = &popup.root;

  Node& top = AddRow(popup.body, "Trainee", {.spacing = Measure::GAP, .align = Align::Center}).Height(200);
  Node& stand = AddPlate(top, "Stand", Plate::Well).Sized(220, 190);
  result.ziboMixer = &AddFigure(stand, "ZiboMixer", 160).Anchor(Align::Bottom, {0, 10});
  Node& facts = AddColumn(top, "Facts", {.spacing = 6, .align = Align::Left}).Width(560);
  result.ziboNameText = &AddLabel(facts, "Text_ZiboName", "", Type::TITLE).SetAlign(Align::Left).Height(64);
  result.gymNameText =
      &AddLabel(facts, "Text_GymName", "", Type::Plain(30, Palette::MUTED)).SetAlign(Align::Left).Height(40);
  Node& exp = AddRow(facts, "Exp", {.spacing = 10}).Height(48);
  AddIcon(exp, "Icon", "Item/Exp", 44);
  result.gymExpText = &AddLabel(exp, "Text_GymExp", "", Type::Outlined(34, Palette::GREEN));
  result.gymBonusExpText = &AddLabel(exp, "Text_BonusExp", "", Type::Outlined(30, Palette::GOLD));

  Node& sides = AddRow(popup.body, "Sides", {.spacing = Measure::GAP, .align = Align::Top}).Height(330);
  // Index 0 is the part before the training and index 1 the part after. The order of these three
  // calls puts the arrow between them, and both sides flex to share the remaining width.
  AddSide(result.sides[0], sides, "Before", "Before");
  AddIcon(sides, "Arrow", "Icons/ArrowRight", 64);
  AddSide(result.sides[1], sides, "After", "After");

  Node& buttons = AddButtonRow(popup.body);
  AddTextButton(buttons, "Button_Ok", "OK", Tone::Confirm, HANDLER(result, HideDojoResult)).Width(300);
  result.retrainButtonRoot = &AddTextButton(buttons, "Button_Retrain", "Retrain", Tone::Other).Width(300).GetNode();
  return result;
}

}  // namespace wendle
