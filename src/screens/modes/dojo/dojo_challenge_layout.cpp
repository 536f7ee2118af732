/*
 * Builds the widgets of the dojo challenge: the window with its level tabs, list and trainer
 * details, the popup that picks a creature, and the row and card that fill the two lists. Each
 * builder adds the controller first, then hangs the widgets below it and stores their addresses in
 * the controller's public fields. Most texts start blank, as the controllers write them later
 * through those fields. BuildDojoChallenge runs once per lobby and needs its window and popup
 * layers to exist; the row and card builders run once for each entry.
 */
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/offscreen_skip.h"
#include "engine/ui/scroll_view.h"
#include "figure/zibo_mixer_controller.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/modes/dojo/dojo_challenge_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

// Holds the name and the three lines below it, with the row's padding.
constexpr float ROW_HEIGHT = 184;
// The column takes Challenge alone, 520 wide, or Spar and Abandon side by side, 500 plus the gap.
// All three at once would need more than 1020.
constexpr float DETAIL_WIDTH = 640;
// Shared by the slot and the plate inside it, so the plate fills the slot from side to side.
constexpr float MODE_WIDTH = 200;

// Returns the label alone, since the callers only change its text. The label takes the width left
// beside the icon and cuts a long name short instead of pushing the row wider.
Label& AddLine(Node& column, std::string name, std::string_view icon) {
  Node& line = AddRow(column, std::move(name), {.spacing = 8}).Height(34);
  AddIcon(line, "Icon", icon, 30);
  return AddLabel(line, "Text", "", Type::Plain(24)).SetAlign(Align::Left).Ellipsis().Flex();
}

// Unlike AddLine, it hands back the line as well, so that an earning can be hidden together with
// its icon.
DojoChallengeNodeController::Earning AddEarning(Node& column, std::string name, std::string_view icon) {
  Node& line = AddRow(column, std::move(name), {.spacing = 6}).Height(34);
  AddIcon(line, "Icon", icon, 30);
  return {&line, &AddLabel(line, "Text", "", Type::Outlined(22, Palette::GREEN)).SetAlign(Align::Left).Flex()};
}

void AddArt(Node& row, DojoChallengeNodeController& node) {
  // The row's height less its padding of 12 above and below: 184 - 24 = 160.
  Node& art = row.AddChild("Dojo").Sized(190, ROW_HEIGHT - 24);
  node.dojoBackgroundImage = &AddPicture(art, "Image_Dojo", "Dojo/Bamboo").SetFit(PictureFit::Cover);
  node.dojoBackgroundImage->GetNode().Stretch();
  node.ziboMixer = &AddFigure(art, "ZiboMixer", 120).Anchor(Align::Bottom, {0, 4});
  node.primalImage = &AddIcon(art, "Image_Primal", "", 48).Anchor(Align::TopRight, {-4, -4}, {48, 48});
  node.lockRoot = &AddPlate(art, "Lock", Plate::Bubble).Anchor(Align::Bottom, {0, 6}, {200, 56}).GetNode();
  AddIcon(*node.lockRoot, "Icon", "Icons/Lock", 36).Anchor(Align::Left, {8, 0}, {36, 36});
  // The left inset of 48 clears the icon, which starts at 8 and is 36 wide, so it ends at 44.
  node.lockDurationText = &AddLabel(*node.lockRoot, "Text_LockDuration", "", Type::CAPTION).Stretch({48, 0, 6, 0});
}

}  // namespace

DojoChallengeNodeController& BuildDojoChallengeNode(Node& parent) {
  Picture& plate = AddPlate(parent, "DojoChallengeNode", Plate::Card);
  Node& row = plate.GetNode().AsRow({.spacing = Measure::GAP, .padding = {18, 12}, .align = Align::Center});
  row.Height(ROW_HEIGHT).Add<OffscreenSkip>();
  auto& node = row.Add<DojoChallengeNodeController>();
  // The button sits on the row's own node, so a click anywhere on the row chooses the dojo. It
  // comes after the controller because its handler binds to it.
  row.Add<Button>().Bind(HANDLER(node, SelectGym));
  node.rootPanel = &row;
  // The negative insets let the frame stand out 6 beyond the row on each side.
  node.selectedFrame = &AddPlate(row, "Selected", Plate::SelectionGold).Stretch({-6, -6, -6, -6}).GetNode();
  // The frame is a child of a node that lays its children out in a row. Without this it would take
  // the first place and push the art aside.
  node.selectedFrame->IgnoreLayout();
  AddArt(row, node);

  // The name and three lines come to 46 + 3 x 34, and the three gaps of 4 make it 160. With the
  // padding of 24 that is exactly ROW_HEIGHT, so another line here needs a taller row.
  Node& facts = AddColumn(row, "Facts", {.spacing = 4, .align = Align::Left}).Flex();
  node.dojoNameText = &AddLabel(facts, "Text_DojoName", "", Type::HEADING).SetAlign(Align::Left).Height(46);
  node.ownerNameText = &AddLine(facts, "Owner", "Icons/Crown");
  node.trainerZiboNameText = &AddLine(facts, "Trainer", "Icons/Team");
  node.trainerMasteryText = &AddLine(facts, "Mastery", "Icons/Medal1");

  Node& earnings = AddColumn(row, "Earnings", {.spacing = 4, .align = Align::Left}).Width(180);
  node.shardEarning = AddEarning(earnings, "ShardEarning", "Item/Shard");
  node.dojoPointEarning = AddEarning(earnings, "DojoPointEarning", "Item/DojoPoint");
  node.honorCoreEarning = AddEarning(earnings, "HonorCoreEarning", "Item/HonorCore");

  // The slot stays when a dojo has no mode, so that the earnings of every row stand in one column.
  Node& modeSlot = row.AddChild("ModeSlot").Sized(MODE_WIDTH, ROW_HEIGHT - 24);
  node.modeRoot = &AddPlate(modeSlot, "Mode", Plate::Well)
                       .AsColumn({.spacing = 2, .padding = {10, 8}})
                       .Anchor(Align::Center)
                       .Width(MODE_WIDTH)
                       .GetNode();
  Node& modeTitle = AddRow(*node.modeRoot, "Title", {.spacing = 6}).Height(40);
  node.modeImage = &AddIcon(modeTitle, "Image_Mode", "", 36);
  node.modeName =
      &AddLabel(modeTitle, "Text_ModeName", "", Type::Outlined(22, Palette::GOLD)).SetAlign(Align::Left).Flex();
  node.modeDesc = &AddLabel(*node.modeRoot, "Text_ModeDesc", "", Type::Plain(20, Palette::MUTED)).Wrap();
  return node;
}

DojoZiboSelectNodeController& BuildDojoZiboSelectNode(Node& parent) {
  Picture& card = AddPlate(parent, "DojoZiboSelectNode", Plate::Card);
  // The padding of 14 leaves 272 of the 300, enough for the stand of 260 and the button of 240.
  Node& column = card.GetNode().AsColumn({.spacing = 8, .padding = {14, 14}, .align = Align::Center}).Width(300);
  auto& node = column.Add<DojoZiboSelectNodeController>();
  Node& stand = column.AddChild("Stand").Sized(260, 210);
  node.ziboCardBaseImage = &AddPicture(stand, "Image_CardBase", "UI/RoundedRect").SetSlice(20);
  node.ziboCardBaseImage->GetNode().Stretch();
  node.ziboMixer = &AddFigure(stand, "ZiboMixer", 170).Anchor(Align::Bottom, {0, 10});
  node.ziboClassImage = &AddIcon(stand, "Image_Class", "", 48).Anchor(Align::TopLeft, {8, -8}, {48, 48});
  node.ziboName = &AddLabel(column, "Text_Name", "", Type::Outlined(30)).Ellipsis().Height(44);
  Node& facts = AddRow(column, "Facts", {.spacing = 16, .align = Align::Center}).Height(36);
  node.ziboLevel = &AddLabel(facts, "Text_Level", "", Type::Plain(24));
  AddIcon(facts, "Icon_Spirit", "Icons/StarOn", 30);
  node.ziboSpiritGrade = &AddLabel(facts, "Text_SpiritGrade", "", Type::Plain(24));
  Button& select =
      AddTextButton(column, "Button_Select", "SELECT", Tone::Confirm, HANDLER(node, SelectZibo)).Width(240);
  node.selectButtonGroup = &select.GetNode();
  node.selectButtonText = &CaptionOf(select);
  return node;
}

DojoChallengeController& BuildDojoChallenge(ZiboLobbyController& lobby) {
  Node& holder = lobby.windowLayer->AddChild("DojoChallenge");
  auto& challenge = holder.Add<DojoChallengeController>();
  challenge.lobby = &lobby;
  const PanelFrame window =
      AddWindow(holder, "DojoChallengePanel", "Challenge a Dojo", HANDLER(challenge, CloseDojoChallengePanel));
  challenge.dojoChallengePanel = &window.root;
  window.body.AsRow({.spacing = Measure::GAP});

  Node& left = AddColumn(window.body, "Dojos", {.spacing = Measure::SMALL_GAP}).Flex();
  // The callback holds the controller by reference. The tabs hang below the controller's own
  // holder, and the controller is also named as the callback's owner.
  challenge.levelTabs =
      AddDojoLevelTabs(left, &challenge, [&challenge](int index) { challenge.SelectFilterIndex(index); });
  Node& well = AddColumn(left, "List").Flex();
  ScrollView& list = AddScrollList(well, "DojoList").Flex();
  // Rows go into the scrolled content, while the empty notice below hangs on the scroll view
  // itself, so it is not one of the rows.
  challenge.listRoot = &list.Content();
  challenge.listRoot->AsColumn({.spacing = Measure::SMALL_GAP, .padding = {16, 14}});
  challenge.emptyNotice = &AddNotice(list, "No dojo of this level", "Icons/Dojo");

  Node& right =
      AddColumn(window.body, "Details", {.spacing = Measure::GAP, .align = Align::Center}).Width(DETAIL_WIDTH);
  challenge.trainer = AddDojoTrainerView(right, false);
  // The buttons hang below the trainer view's root, so hiding that root hides them too.
  Node& actions = AddRow(*challenge.trainer.root, "Actions", {.spacing = Measure::SMALL_GAP, .align = Align::Center});
  actions.Height(Measure::BUTTON_HEIGHT);
  Button& challengeButton = AddTextButton(actions, "Button_Challenge", "CHALLENGE", Tone::Main,
                                          HANDLER(challenge, DisplayChallengePicker), "Item/AuthBadge");
  challengeButton.Width(520);
  challenge.challengeButton = &challengeButton.GetNode();
  // The same node as challengeButton: switching either one off switches off both.
  challenge.challengeButtonGroup = &challengeButton.GetNode();
  // This is the button's own caption, so writing the cost here replaces the word CHALLENGE.
  challenge.spendCostText = &CaptionOf(challengeButton);
  // Spar goes to the hub, not to this panel; the hub comes back through TryOpenSparPicker when a
  // dojo is chosen here.
  challenge.sparButton =
      &AddTextButton(actions, "Button_Spar", "SPAR", Tone::Other, HANDLER(lobby, InitiateSparDojo), "Icons/Spar")
           .Width(250)
           .GetNode();
  challenge.abandonButton =
      &AddTextButton(actions, "Button_Abandon", "ABANDON", Tone::Danger, HANDLER(challenge, AttemptAbandonGym))
           .Width(250)
           .GetNode();

  // The picker stands on the popup layer and not below the challenge's holder, so hiding the
  // challenge panel does not take the picker with it.
  Node& pickerHolder = lobby.popupLayer->AddChild("DojoZiboSelect");
  auto& picker = pickerHolder.Add<DojoZiboSelectController>();
  picker.lobby = &lobby;
  picker.challenge = &challenge;
  challenge.ziboSelect = &picker;
  const PanelFrame popup = AddPopup(pickerHolder, "DojoZiboSelectPopup", "Choose a Zibo",
                                    {.width = 1160, .close = HANDLER(picker, ClosePanel)});
  picker.mainPanel = &popup.root;
  picker.listRoot = &AddRow(popup.body, "Zibos", {.spacing = Measure::GAP, .align = Align::Center});
  return challenge;
}

}  // namespace wendle
