/*
 * Builds the Gem Quests window and the row for one quest, storing the labels, buttons and reward
 * cells in the fields of the controller that works with them. A row starts without its quest's
 * contents: EventQuestNodeController::SetQuest supplies them, and the buttons call back into the
 * same controller. The fields must be set here before SetQuest runs, since it uses the label and
 * button pointers unchecked.
 */
#include "engine/ui/fade_group.h"
#include "engine/ui/offscreen_skip.h"
#include "engine/ui/scroll_view.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/progress/gem_quests/event_quest_controller.h"
#include "screens/progress/gem_quests/event_quest_node_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float REWARD_SIZE = 96;
constexpr float ACTION_WIDTH = 220;

void AddDay(Node& row, EventQuestNodeController& quest) {
  Node& day = AddPlate(row, "Day", Plate::Badge).Sized(104, 104).AsColumn({.spacing = 0});
  AddLabel(day, "Text_DayCaption", "Day", Type::Outlined(22)).Height(28);
  quest.dayText = &AddLabel(day, "Text_DayValue", "", Type::Outlined(40)).Height(48);
}

void AddRewards(Node& row, EventQuestNodeController& quest) {
  constexpr int CELLS = 2 + EventQuestNodeController::ItemSlots;
  Node& rewards = AddRow(row, "Rewards", {.spacing = Measure::SMALL_GAP, .align = Align::Right});
  // Reserves room for all the cells, even those a quest leaves hidden, so that the block is
  // equally wide from row to row: two currencies and three item slots make 5 cells, 5 * 96 = 480,
  // plus four gaps.
  rewards.Width(CELLS * REWARD_SIZE + (CELLS - 1) * Measure::SMALL_GAP);
  quest.gemReward = AddRewardCell(rewards, "RewardGem", REWARD_SIZE);
  quest.shardReward = AddRewardCell(rewards, "RewardShard", REWARD_SIZE);
  for (int slot = 1; slot <= EventQuestNodeController::ItemSlots; ++slot) {
    quest.itemRewards.push_back(AddRewardCell(rewards, "RewardItem" + std::to_string(slot), REWARD_SIZE));
  }
}

}  // namespace

EventQuestNodeController& BuildEventQuestNode(Node& parent) {
  Node& row = AddPlate(parent, "GemQuest", Plate::Card).AsRow({.spacing = Measure::GAP, .padding = {24, 16}});
  row.Add<OffscreenSkip>();
  auto& quest = row.Add<EventQuestNodeController>();
  quest.canvasGroup = &row.Add<FadeGroup>();

  AddDay(row, quest);
  Node& goal = AddColumn(row, "Goal", {.spacing = 6, .align = Align::Left}).Flex();
  quest.titleText = &AddLabel(goal, "TextTitle", "", Type::HEADING).SetAlign(Align::Left).Height(46);
  quest.descText = &AddLabel(goal, "TextDesc", "", Type::Plain(26, Palette::MUTED)).SetAlign(Align::Left);
  AddRewards(row, quest);

  Node& actions = AddRow(row, "Actions", {.align = Align::Center}).Width(ACTION_WIDTH);
  quest.claimButton = &AddTextButton(actions, "Button_Claim_Green", "Claim", Tone::Confirm, HANDLER(quest, ClaimQuest))
                           .Width(ACTION_WIDTH);
  quest.startButton = &AddTextButton(actions, "Button_Claim_Start", "Start", Tone::Other, HANDLER(quest, StartQuest))
                           .Width(ACTION_WIDTH);
  // Shares the Actions box with the two buttons. SetState shows at most one of the three, so the
  // box need be only one button wide.
  quest.claimedRoot = &AddIcon(actions, "Button_Claimed_Green", "Icons/Check", 72).Hidden().GetNode();
  return quest;
}

EventQuestController& BuildEventQuests(ZiboLobbyController& lobby) {
  Node& holder = lobby.windowLayer->AddChild("GemQuests");
  auto& quests = holder.Add<EventQuestController>();
  quests.lobbyController = &lobby;

  const PanelFrame window = AddWindow(holder, "GemQuestPanel", "Gem Quests", HANDLER(quests, CloseEventQuestPanel));
  // The controller sits on the holder and not on the window, so hiding this root leaves the
  // controller's own node active.
  quests.panel = &window.root;
  window.body.AsColumn({.spacing = Measure::GAP});
  AddLabel(window.body, "Text_Hint", "A new day of quests opens every day. Finish them in order for gems and more!",
           Type::Plain(28, Palette::MUTED))
      .Height(40);

  ScrollView& list = AddScrollList(window.body, "QuestList").Flex();
  quests.contentRoot = &list.Content().AsColumn({.spacing = Measure::SMALL_GAP, .padding = {18, 16}}).Named("Content");
  quests.emptyNode = &AddNotice(list, "Loading...", "Icons/GemQuests");
  // The notice brings its own label; taking it from there lets the controller replace "Loading..."
  // with another message.
  quests.emptyText = quests.emptyNode->FindInChildren<Label>();
  return quests;
}

}  // namespace wendle
