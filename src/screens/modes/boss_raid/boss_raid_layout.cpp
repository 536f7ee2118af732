/*
 * Builds the nodes of the raid window, the detail popup and the summon popup, and stores pointers
 * to them in three view components, through which the controller later fills them. BuildBossRaid
 * creates the controller on an inactive node, runs the three builders and then activates it. The
 * helpers before them add the pieces that repeat, such as tabs, reward lines and stats, and hand
 * back the labels and frames that change at run time. No raid data is read here: most texts start
 * empty, and apart from the close actions no button is given a handler.
 */
#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/scroll_view.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/modes/boss_raid/boss_raid_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

// A reward line adds 16 to this for its padding of 8 above and below, so a line of the detail is
// 104 + 16 = 120 high.
constexpr float SLOT_SIZE = 104;
// Kept equal to the number of rewards that the detail's renderer draws: more slots would stay
// hidden there, and fewer would cut rewards off.
constexpr int REWARD_SLOTS = 3;
constexpr float TAB_WIDTH = 210;

// A tab is two buttons in one place: the unselected one that can be pressed, and the highlight that shows instead.
Button& AddTabPair(Node& row, const std::string& name, std::string_view caption, Node*& focus) {
  // The holder takes the one place in the row, and both buttons stretch over it, so switching
  // between them moves nothing. The button to press is returned and the highlight goes out through
  // focus; both are left active, and it is for the holder of those pointers to show one or the
  // other.
  Node& holder = row.AddChild(name).Sized(TAB_WIDTH, Measure::CONTROL_HEIGHT);
  Button& tab = AddTab(holder, "Button_" + name, caption).Stretch();
  Button& selected = AddTab(holder, name + "_Focus", caption).Stretch();
  SetTabSelected(selected, true);
  // The highlight marks the tab that is already open, so a press on it has nothing to do.
  selected.SetInteractable(false);
  selected.SetDims(false);
  focus = &selected.GetNode();
  return tab;
}

// Returns the label of the value, which starts empty; the caption beside it is fixed and needs no
// pointer.
Label& AddSummaryFact(Node& parent, std::string name, std::string_view icon, std::string_view caption) {
  Node& fact = AddPlate(parent, std::move(name), Plate::Pill).AsRow({.spacing = 10, .padding = {18, 0}}).Height(64);
  AddIcon(fact, "Icon", icon, 44);
  AddLabel(fact, "Caption", caption, Type::Plain(24, Palette::MUTED));
  return AddLabel(fact, "Text", "", Type::NUMBER);
}

void AddSummary(Node& row, BossRaidLobbyView& view) {
  Node& summary = AddRow(row, "BossRaidSummary", {.spacing = Measure::SMALL_GAP, .align = Align::Right}).Flex();
  // The attempts used this week, where the raid's own window counts those left: each caption says which.
  view.weeklyAttemptsText = &AddSummaryFact(summary, "WeeklyAttempts", "Icons/Spar", "Used");
  Node& weekly = summary.AddChild("WeeklyChallenge").FitContent();
  weekly.AsRow({});
  view.weeklyResetTimerText = &AddSummaryFact(weekly, "Timer", "Icons/Clock", "Resets in");
  // The helper calls each value label "Text"; a name of its own lets this one be told from the
  // others in the tree.
  view.weeklyResetTimerText->GetNode().SetName("Text_Time");
  view.hunterPointText = &AddSummaryFact(summary, "HunterPoints", "Item/HunterPoint", "Hunter");
  view.hunterPointText->GetNode().SetName("HunterPointText");
}

// The label is asked for only where the text changes at run time. It is found by type, as the
// first label inside the notice, so a second label placed before it would be returned instead.
Node& AddState(Node& parent, std::string name, std::string_view text, std::string_view icon, Label** label = nullptr) {
  Node& notice = AddNotice(parent, text, icon);
  notice.SetName(std::move(name));
  if (label) *label = notice.FindInChildren<Label>();
  return notice;
}

// Builds the window under the raids' own node, unlike the popups, which go to the lobby's popup
// layer.
void BuildLobbyView(BossRaidController& raids, Node& holder) {
  const PanelFrame window = AddWindow(holder, "BossRaidPanel", "Boss Raids", HANDLER(raids, CloseBossRaidPanel));
  auto& view = window.root.Add<BossRaidLobbyView>();
  raids.lobbyView = &view;
  // Found by its node name and used without a check, so the window helper must go on making a node
  // called "Button_Close". Both popups below rely on the same name.
  view.backButton = window.root.FindDescendant("Button_Close")->Get<Button>();
  window.body.AsColumn({.spacing = Measure::GAP});

  Node& top = AddRow(window.body, "Top", {.spacing = Measure::SMALL_GAP}).Height(Measure::CONTROL_HEIGHT);
  view.activeButton = &AddTabPair(top, "TabActive", "Active", view.activeFocus);
  view.myRaidsButton = &AddTabPair(top, "TabMyRaids", "My Raids", view.myRaidsFocus);
  view.completedButton = &AddTabPair(top, "TabCompleted", "Completed", view.completedFocus);
  AddSummary(top, view);

  Node& list = AddColumn(window.body, "Raids").Flex();
  view.scrollView = &AddScrollList(list, "RaidList").Flex();
  // The raid rows belong under this content node, not under the scroll view itself, so that its
  // column stacks them with even gaps.
  view.contentRoot = &view.scrollView->Content();
  view.contentRoot->AsColumn({.spacing = Measure::SMALL_GAP, .padding = {16, 14}});
  // The spinner and the two notices share the column with the list. Their visibility is not set
  // here, so the controller has to choose which of them shows.
  view.loadingState = &AddSpinner(list, "LoadingState", 120).GetNode();
  view.emptyState = &AddState(list, "EmptyState", "", "Icons/BossRaid", &view.emptyText);
  view.errorState = &AddState(list, "ErrorState", "", "Icons/Warning", &view.errorText);
  view.errorText->Wrap();

  Button& summon = AddTextButton(window.body, "Button_Summon", "SUMMON BOSS", Tone::Main, {}, "Icons/BossRaid");
  view.summonButton = &summon.Width(440);
}

// The frame is the root of the slot, with the icon and the quantity as its children, so hiding the
// root hides all three. It starts with the rank 1 picture, the same rank that rewards without an
// item are given.
BossRaidRewardSlotView AddSlot(Node& row, std::string name, float size) {
  Picture& frame = AddPicture(row, std::move(name), "UI/Rank1");
  frame.GetNode().Sized(size, size);
  // Braced initialisers run from top to bottom, so the icon becomes a child before the quantity;
  // changing their order would also change the order of the nodes. The icon is 30 smaller than its
  // frame: 74 in a slot of 104, 58 in one of 88.
  return {
      .root = &frame.GetNode(),
      .frameImage = &frame,
      .iconImage = &AddIcon(frame.GetNode(), "Icon", "", size - 30),
      .quantityText = &AddLabel(frame.GetNode(), "Text_Quantity", "", Type::CAPTION).Dock(Edge::Bottom, 32, {6, 2})};
}

// The slots are returned in the order they stand in the row, and the renderer matches them to
// rewards by index.
std::vector<BossRaidRewardSlotView> AddSlots(Node& parent, std::string name, int count, float size = SLOT_SIZE) {
  Node& row = AddRow(parent, std::move(name), {.spacing = 8}).Height(size);
  std::vector<BossRaidRewardSlotView> slots;
  for (int i = 0; i < count; ++i) slots.push_back(AddSlot(row, "Slot_" + std::to_string(i), size));
  return slots;
}

// A line of rewards: what it is for, the rewards, and the frame that says the player qualifies.
Node& AddRewardLine(Node& column, std::string name, std::string_view caption,
                    std::vector<BossRaidRewardSlotView>& slots, Node** eligibleFrame, float slotSize = SLOT_SIZE) {
  Picture& line = AddPlate(column, std::move(name), Plate::Row);
  line.GetNode().AsRow({.spacing = Measure::SMALL_GAP, .padding = {18, 8}, .align = Align::Left}).Height(slotSize + 16);
  // The frame is optional: the detail asks for one to mark that the player qualifies, while the
  // summon popup passes null and gets none.
  if (eligibleFrame)
    *eligibleFrame = &AddPlate(line.GetNode(), "Eligible", Plate::SelectionGold).Stretch({-4, -4, -4, -4}).GetNode();
  // Taken out of the layout, since the row would otherwise give the frame a cell of its own before
  // the caption. It reaches 4 beyond the line on each side.
  if (eligibleFrame) (*eligibleFrame)->IgnoreLayout();
  // The fixed width makes the rewards of all the lines start at the same place, whatever the
  // length of the caption.
  AddLabel(line.GetNode(), "Caption", caption, Type::Outlined(28)).SetAlign(Align::Left).Width(170);
  slots = AddSlots(line.GetNode(), "Rewards", REWARD_SLOTS, slotSize);
  return line.GetNode();
}

// The spacer pushes the button to the far end of the line. The caption is handed back because it
// changes at run time between a countdown, CLAIM, CLAIMED and other states.
Button& AddClaim(Node& line, std::string name, Label*& caption) {
  AddSpacer(line);
  Button& claim = AddTextButton(line, std::move(name), "CLAIM", Tone::Confirm).Width(190);
  claim.GetNode().Add<FadeGroup>();
  caption = &CaptionOf(claim);
  return claim;
}

// The caption takes the free width, which pushes the value to the right edge, so values stacked in
// a column line up.
Label& AddStat(Node& parent, std::string name, std::string_view icon, std::string_view caption) {
  Node& stat = AddRow(parent, std::move(name), {.spacing = 10}).Height(48);
  AddIcon(stat, "Icon", icon, 40);
  AddLabel(stat, "Caption", caption, Type::Plain(26, Palette::MUTED)).SetAlign(Align::Left).Flex();
  return AddLabel(stat, "Text", "", Type::NUMBER).SetAlign(Align::Right);
}

// The numbers are a child of the bar and stretched over it, so they move and hide with it. Both
// popups use this for the boss's health.
void AddHealth(Node& column, Bar*& bar, Label*& hp) {
  bar = &AddBar(column, "HpBar", "UI/BarFillRed", 44);
  bar->GetNode().Width(340);
  hp = &AddLabel(bar->GetNode(), "Text_Hp", "", Type::CAPTION).Stretch();
}

// Every pointer that the detail's rendering uses is set here. The rendering checks few of them for
// null, so a node removed from this layout must also be removed there.
void BuildDetailView(BossRaidController& raids, ZiboLobbyController& lobby) {
  // Wide enough for a line of three rewards beside its claim.
  const PanelFrame popup = AddPopup(*lobby.popupLayer, "BossRaidDetailPopup", "Boss Raid",
                                    {.width = 1740, .close = HANDLER(raids, CloseDetailPopup)});
  auto& view = popup.root.Add<BossRaidDetailView>();
  raids.detailView = &view;
  // The root carries the view component and is also the panel that the controller shows, hides and
  // tests for being active.
  view.panel = &popup.root;
  view.closeButton = popup.root.FindDescendant("Button_Close")->Get<Button>();

  // The outer columns are fixed at 360 and 470, and the middle one takes what remains of the 1740:
  // 910 less the gaps and the window's own padding. A reward line needs 170 for its caption, 328
  // for three slots, 190 for the claim and 36 of padding, 724 before its gaps.
  Node& row = AddRow(popup.body, "Detail", {.spacing = Measure::GAP, .align = Align::Top}).Height(660);
  Node& left = AddColumn(row, "Boss", {.spacing = 12, .align = Align::Center}).Width(360);
  // The popup's title doubles as the boss name, so it reads "Boss Raid" until the first detail is
  // drawn.
  view.bossNameText = &popup.title;
  Node& art = AddPlate(left, "Artwork", Plate::Well).Sized(340, 300);
  view.artworkImage = &AddIcon(art, "Image_Artwork", "", 280);
  AddHealth(left, view.hpFillImage, view.hpText);
  view.timerText = &AddStat(left, "Timer", "Icons/Clock", "Ends in");
  Node& owner = AddRow(left, "Owner", {.spacing = 10}).Height(64);
  view.ownerProfileImage = &AddIcon(owner, "Image_Owner", "Icons/Profile", 56);
  view.ownerNameText = &AddLabel(owner, "Text_Owner", "", Type::Plain(28)).SetAlign(Align::Left).Ellipsis().Flex();

  // Fits the row's 660: two stat rows of 48, three reward lines of 120, the actions at 110 and
  // five gaps of 10 make 616. A taller slot counts three times.
  Node& middle = AddColumn(row, "Rewards", {.spacing = 10, .align = Align::Left}).Flex();
  Node& stats = AddRow(middle, "Stats", {.spacing = Measure::GAP}).Height(48);
  // Each stat sits in a flexible column of its own, so the two share the width of the row.
  view.minDamageText = &AddStat(AddColumn(stats, "MinDamage").Flex(), "MinDamage", "Icons/Spar", "Min. damage");
  view.participantCountText = &AddStat(AddColumn(stats, "Players").Flex(), "Participants", "Icons/Team", "Players");
  view.weeklyAttemptsText = &AddStat(middle, "WeeklyAttempts", "Icons/Retry", "Attempts left this week");
  Node& ownerLine = AddRewardLine(middle, "OwnerRewards", "Summoner", view.ownerRewardSlots, &view.ownerEligibleFrame);
  view.ownerClaimButton = &AddClaim(ownerLine, "Button_OwnerClaim", view.ownerClaimButtonText);
  Node& helperLine = AddRewardLine(middle, "ContributorRewards", "Contributor", view.contributorRewardSlots,
                                   &view.contributorEligibleFrame);
  view.contributorClaimButton = &AddClaim(helperLine, "Button_ContributorClaim", view.contributorClaimButtonText);
  Node& mvpLine = AddRewardLine(middle, "MvpRewards", "MVP", view.mvpRewardSlots, &view.mvpEligibleFrame);
  // The whole line is kept as the root, so that a raid without an MVP bundle loses the caption and
  // the claim button along with the slots.
  view.mvpRewardRoot = &mvpLine;
  view.mvpClaimButton = &AddClaim(mvpLine, "Button_MvpClaim", view.mvpClaimButtonText);

  Node& actions = AddRow(middle, "Actions", {.spacing = Measure::GAP, .align = Align::Center}).Height(110);
  // Both buttons fill the same box. They can share it because the battle button shows only while
  // the raid is neither expired nor cleared, and the other only when it is one of the two.
  Node& buttons = actions.AddChild("Buttons").Sized(360, Measure::BUTTON_HEIGHT);
  view.battleButton = &AddTextButton(buttons, "Button_Battle", "BATTLE", Tone::Main, {}, "Icons/Spar").Stretch();
  view.battleButton->GetNode().Add<FadeGroup>();
  view.battleButtonText = &CaptionOf(*view.battleButton);
  view.endedButton = &AddTextButton(buttons, "Button_Ended", "EXPIRED", Tone::Quiet).Stretch();
  view.endedButtonText = &CaptionOf(*view.endedButton);
  view.actionMessageText = &AddLabel(actions, "Text_ActionMessage", "", Type::Plain(26, Palette::GOLD)).Wrap().Flex();

  Node& right = AddColumn(row, "Ranking", {.spacing = 10}).Width(470);
  AddLabel(right, "Caption", "Ranking", Type::Outlined(30)).Height(44);
  ScrollView& ranking = AddScrollList(right, "RankingList").Flex();
  view.rankingContentRoot = &ranking.Content();
  view.rankingContentRoot->AsColumn({.spacing = 8, .padding = {10, 10}});
  // Added to the scroll view rather than to its content, so it is not a row among the ranking
  // rows.
  view.noBattlesState = &AddState(ranking, "NoBattles", "No battles yet", "Icons/Spar");

  // The spinner and the error hang on the popup's frame and ignore its layout, so they lie over
  // the content and the columns do not move when they appear.
  view.loadingState = &AddSpinner(popup.frame, "LoadingState", 120).GetNode();
  view.loadingState->IgnoreLayout();
  view.errorState = &AddPlate(popup.frame, "ErrorState", Plate::Bubble).Anchor(Align::Center, {}, {900, 200}).GetNode();
  view.errorState->IgnoreLayout();
  view.errorText =
      &AddLabel(*view.errorState, "Text_Error", "", Type::Outlined(30, Palette::RED)).Wrap().Stretch({30, 20});
}

// Leaves the boss choices empty and the values blank: they depend on which bosses are enabled and
// which one is chosen.
void BuildSummonView(BossRaidController& raids, ZiboLobbyController& lobby) {
  // Narrow enough that its close button stands to the left of the raid window's, which a taller window brings level
  // with it; the canvas is never narrower than at its least width.
  const PanelFrame popup = AddPopup(*lobby.popupLayer, "BossRaidSummonPopup", "Summon a Boss",
                                    {.width = 1400, .close = HANDLER(raids, CloseSummonPopup)});
  auto& view = popup.root.Add<BossRaidSummonView>();
  raids.summonView = &view;
  view.panel = &popup.root;
  view.closeButton = popup.root.FindDescendant("Button_Close")->Get<Button>();

  view.bossChoicesLabel = &AddLabel(popup.body, "Text_Choices", "", Type::Plain(26, Palette::MUTED)).Height(40);
  // Only the row is made here, with a fixed height, so the parts below it stay in place however
  // many choices are put in.
  view.bossChoicesContent =
      &AddRow(popup.body, "Choices", {.spacing = Measure::SMALL_GAP, .align = Align::Center}).Height(170);

  // Low enough to lie below the lobby's header on the least high window: its rewards in smaller slots, the reason that
  // the summon is refused beside its button.
  constexpr float SUMMON_SLOT_SIZE = 88;
  Node& row = AddRow(popup.body, "Boss", {.spacing = Measure::GAP, .align = Align::Center}).Height(330);
  Node& left = AddColumn(row, "Header", {.spacing = 10, .align = Align::Center}).Width(360);
  view.bossNameText = &AddLabel(left, "Text_BossName", "", Type::HEADING).Height(52);
  AddHealth(left, view.hpFillImage, view.hpText);
  view.durationText = &AddStat(left, "Duration", "Icons/Clock", "Lasts");

  Node& middle = AddColumn(row, "Rewards", {.spacing = 10, .align = Align::Left}).Flex();
  // With slots of 88 each line is 104 high instead of 120, which saves 48 over the three lines. No
  // frame is asked for, hence the null.
  AddRewardLine(middle, "OwnerRewards", "Summoner", view.ownerRewardSlots, nullptr, SUMMON_SLOT_SIZE);
  AddRewardLine(middle, "ContributorRewards", "Contributor", view.contributorRewardSlots, nullptr, SUMMON_SLOT_SIZE);
  view.mvpRewardRoot = &AddRewardLine(middle, "MvpRewards", "MVP", view.mvpRewardSlots, nullptr, SUMMON_SLOT_SIZE);
  // Added to the left column although the middle one has been built by now; the parent decides the
  // place, so it lands below the duration. The column then takes 52 + 44 + 48 + 120 and three gaps
  // of 10, 294 of the row's 330.
  Node& cost = AddPlate(left, "Requirements", Plate::Row)
                   .AsRow({.spacing = Measure::SMALL_GAP, .padding = {18, 8}})
                   .Sized(360, SLOT_SIZE + 16);
  view.requirementsEligibleFrame =
      &AddPlate(cost, "Eligible", Plate::SelectionGold).Stretch({-4, -4, -4, -4}).GetNode();
  // As with the reward lines, the frame must stay out of the row's layout to surround the costs
  // instead of standing beside them.
  view.requirementsEligibleFrame->IgnoreLayout();
  AddLabel(cost, "Caption", "Costs", Type::Outlined(28)).SetAlign(Align::Left).Width(100);
  // There is room for two costs, at the full slot size rather than the smaller one of the rewards.
  view.requirementSlots = AddSlots(cost, "Slots", 2);

  Node& actions = AddRow(popup.body, "Actions", {.spacing = Measure::GAP}).Height(Measure::BUTTON_HEIGHT);
  // The spacer balances the flexible text on the other side, which keeps the button near the
  // middle of the row.
  AddSpacer(actions);
  view.summonButton = &AddTextButton(actions, "Button_Summon", "SUMMON", Tone::Main, {}, "Icons/BossRaid").Width(420);
  view.summonButton->GetNode().Add<FadeGroup>();
  view.validationText =
      &AddLabel(actions, "Text_Validation", "", Type::Plain(26, Palette::GOLD)).SetAlign(Align::Left).Wrap().Flex();

  view.loadingState = &AddSpinner(popup.frame, "LoadingState", 120).GetNode();
  view.loadingState->IgnoreLayout();
  // Beside the summon button, over the reason that it repeats, rather than over the rewards.
  view.errorState = &AddPlate(popup.frame, "ErrorState", Plate::Bubble)
                         .Anchor(Align::BottomRight, {-52, 48}, {414, Measure::BUTTON_HEIGHT})
                         .GetNode();
  view.errorState->IgnoreLayout();
  view.errorText =
      &AddLabel(*view.errorState, "Text_Error", "", Type::Outlined(26, Palette::RED)).Wrap().Stretch({16, 6});
}

}  // namespace

// The controller is added by the node and lives with it; the caller gets a reference, not
// ownership.
BossRaidController& BuildBossRaid(ZiboLobbyController& lobby) {
  Node& holder = lobby.windowLayer->AddChild("BossRaid");
  // Kept inactive until the lobby pointer and all three views are set, so that whatever the
  // controller runs on activation does not meet a null view. A new view has to be built before the
  // node is switched on again below.
  holder.SetActive(false);
  auto& raids = holder.Add<BossRaidController>();
  raids.lobbyController = &lobby;
  BuildLobbyView(raids, holder);
  BuildDetailView(raids, lobby);
  BuildSummonView(raids, lobby);
  holder.SetActive(true);
  return raids;
}

}  // namespace wendle
