/*
 * Builds the node trees of the quest panel and of one quest row, and stores pointers to their
 * parts in the controllers. Texts and pictures that depend on a quest start empty here;
 * QuestNodeController::SetQuest fills them later through those pointers. Presses reach the
 * controllers through the handlers bound as the buttons are made, so each controller is added
 * before its buttons.
 */
#include "engine/ui/offscreen_skip.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/progress/quests/quest_controller.h"
#include "screens/progress/quests/quest_node_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float ICON_SIZE = 112;
constexpr float REWARD_SIZE = 100;
constexpr int REWARD_CELLS = 4;

void AddGoal(Node& row, QuestNodeController& quest) {
  Node& column = AddColumn(row, "Goal", {.spacing = 6, .align = Align::Left}).Flex();
  quest.questTitleText = &AddLabel(column, "Text_Title", "", Type::HEADING).SetAlign(Align::Left).Height(46);
  quest.questDescText = &AddLabel(column, "Text_Desc", "", Type::Plain(26, Palette::MUTED)).SetAlign(Align::Left);
  Node& progress = AddRow(column, "Progress", {.spacing = Measure::SMALL_GAP}).Height(40);
  quest.progressSlider = &AddBar(progress, "Bar_Progress", "UI/BarFillGold", 30).Flex();
  quest.progressText = &AddLabel(progress, "Text_Progress", "", Type::NUMBER).Width(170);
}

}  // namespace

QuestNodeController& BuildQuestNode(Node& parent) {
  Picture& plate = AddPlate(parent, "Quest", Plate::Card);
  Node& row = plate.AsRow({.spacing = Measure::GAP, .padding = {26, 18}});
  row.Add<OffscreenSkip>();
  // The controller has to exist before the parts below: AddGoal stores pointers in it and the
  // claim button's handler is bound to it.
  auto& quest = row.Add<QuestNodeController>();
  // SetQuest swaps the look of this plate for a claimable quest, and ShowClaimBusy changes its
  // alpha.
  quest.rootImage = &plate;

  quest.questImage = &AddIcon(row, "Image_Quest", "", ICON_SIZE);
  AddGoal(row, quest);
  Node& rewards = AddRow(row, "Rewards", {.spacing = Measure::SMALL_GAP, .align = Align::Right});
  // Room for all cells, hidden ones too: 4 * 100 plus 3 small gaps. The fixed width keeps the
  // rewards of different rows in line whatever each quest pays.
  rewards.Width(REWARD_CELLS * REWARD_SIZE + (REWARD_CELLS - 1) * Measure::SMALL_GAP);
  for (int cell = 0; cell < REWARD_CELLS; ++cell) {
    quest.rewardCells.push_back(AddRewardCell(rewards, "Reward_" + std::to_string(cell + 1), REWARD_SIZE));
  }
  // The holder keeps its 230 units while SetQuest hides the button inside it, so the row does not
  // shift when a quest becomes claimable.
  Node& action = AddRow(row, "Action", {.align = Align::Center}).Width(230);
  quest.claimButtonRoot =
      &AddTextButton(action, "Button_Claim", "Claim", Tone::Confirm, HANDLER(quest, ClaimQuest)).Width(230).GetNode();
  return quest;
}

QuestController& BuildQuestPanel(ZiboLobbyController& lobby) {
  Node& holder = lobby.windowLayer->AddChild("Quests");
  auto& quests = holder.Add<QuestController>();
  quests.lobbyController = &lobby;

  const PanelFrame window = AddWindow(holder, "QuestPanel", "Quests", HANDLER(quests, CloseQuestPanel));
  quests.questPanel = &window.root;
  window.body.AsColumn({.spacing = Measure::GAP});

  Node& top = AddRow(window.body, "Top", {.spacing = Measure::GAP}).Height(Measure::CONTROL_HEIGHT + 8);
  quests.tabRow = &AddRow(top, "Tabs", {.spacing = Measure::SMALL_GAP, .align = Align::Left}).Flex();
  quests.timerNode = &AddRow(top, "Timer", {.spacing = 10, .align = Align::Right}).Width(520);
  AddIcon(*quests.timerNode, "Icon", "Icons/Clock", 40);
  quests.timerText = &AddLabel(*quests.timerNode, "Text_Timer", "", Type::Plain(28, Palette::GOLD)).Flex();
  quests.timerText->SetAlign(Align::Left);

  quests.questList = &AddScrollList(window.body, "QuestList").Flex();
  quests.questList->Content().AsColumn({.spacing = Measure::SMALL_GAP, .padding = {18, 16}});
  // The notice hangs on the list itself and not on its content, so it takes no place in the column
  // of rows.
  quests.emptyNode = &AddNotice(*quests.questList, "Nothing to do here today", "Icons/Quests");

  Button& claimAll =
      AddTextButton(window.body, "Button_ClaimAll", "Claim All", Tone::Main, HANDLER(quests, ClaimAllQuests));
  quests.claimAllRoot = &claimAll.Width(380).GetNode();
  return quests;
}

}  // namespace wendle
