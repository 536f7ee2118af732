/*
 * Builds the arena's popup and the armory window, and points their controllers' fields at the
 * nodes they update. In both, the controller is added to a holder node first, because the buttons
 * made after it bind their handlers to it. The popup goes into the lobby's popup layer and the
 * armory into its window layer. Texts that depend on the account start empty here, and the
 * controllers fill them in.
 */
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "figure/zibo_mixer_controller.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/modes/arena/arena_armory_controller.h"
#include "screens/modes/arena/arena_mode_select_controller.h"
#include "widgets/cards/team_stats.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float FIGURE_HEIGHT = 260;

void AddAutoRetry(Node& column, ArenaModeSelectController& arena) {
  Node& group =
      AddPlate(column, "AutoRetry", Plate::Pill).AsRow({.spacing = Measure::SMALL_GAP, .padding = {18, 6}}).GetNode();
  group.Height(84).FitContent(Axes::Horizontal);
  // The whole pill, caption and buttons included, so the controller can address the retry controls
  // as one node.
  arena.autoRetryButtonGroup = &group;
  AddLabel(group, "Caption", "Auto Retry", Type::Plain(26, Palette::MUTED));
  arena.autoRetryMinusButton =
      &AddIconButton(group, "Button_Minus", "Icons/Minus", Tone::Quiet, HANDLER(arena, MinusAutoRetry), 64).GetNode();
  Button& toggle =
      AddTextButton(group, "Button_Auto", "Off", Tone::Other, HANDLER(arena, ToggleAutoRetry), "Icons/Auto");
  // The pill fits its content, so a fixed width here keeps its size and the plus button's place
  // steady when the caption changes length.
  toggle.Width(200);
  arena.autoText = &CaptionOf(toggle);
  arena.autoRetryAddButton =
      &AddIconButton(group, "Button_Add", "Icons/Plus", Tone::Quiet, HANDLER(arena, AddAutoRetry), 64).GetNode();
  // The controller gets both of its caption colours here, so a new look for the toggle needs no
  // change in the controller.
  arena.autoOffColor = Palette::MUTED;
  arena.autoOnColor = Palette::GOLD;
}

}  // namespace

ArenaModeSelectController& BuildArenaModeSelect(ZiboLobbyController& lobby) {
  Node& holder = lobby.popupLayer->AddChild("ArenaModeSelect");
  auto& arena = holder.Add<ArenaModeSelectController>();
  arena.ziboLobbyController = &lobby;
  const PanelFrame popup =
      AddPopup(holder, "ArenaModeSelectPopup", "Arena", {.width = 1100, .close = HANDLER(arena, CloseArenaModeSelect)});
  arena.arenaModeSelectPanel = &popup.root;

  Node& counts = AddRow(popup.body, "Counts", {.spacing = Measure::GAP, .align = Align::Center}).Height(80);
  // Only the amount's label is kept, as the counter's icon is fixed when it is built.
  arena.arenaLimitText = &AddCounter(counts, "Battles", "Icons/Arena", 300).amount;
  arena.arenaPointText = &AddCounter(counts, "ArenaPoints", "Item/ArenaPoint", 300).amount;
  arena.hintText = &AddParagraph(popup.body, "Text_Hint");

  Button& ranked = AddTextButton(popup.body, "Button_RankedBattle", "RANKED BATTLE", Tone::Main,
                                 HANDLER(arena, InitiateBattle), "Item/AuthBadge");
  CaptionOf(ranked.Sized(560, 110)).SetStyle(Type::HEADING);
  // The group is the button's own node here, with nothing else in it.
  arena.rankedBattleButtonGroup = &ranked.GetNode();
  AddAutoRetry(popup.body, arena);

  // Three buttons of 290 take 870 of the popup's 1100, which leaves 230 for gaps and padding; a
  // fourth of that width would not fit.
  Node& more = AddButtonRow(popup.body);
  AddTextButton(more, "Button_Armory", "Armory", Tone::Other, HANDLER(arena, OpenArmory), "Icons/Armory").Width(290);
  AddTextButton(more, "Button_ArenaBoard", "Ranks", Tone::Quiet, HANDLER(arena, OpenBoard), "Icons/Leaderboard")
      .Width(290);
  AddTextButton(more, "Button_ArenaHistory", "History", Tone::Quiet, HANDLER(arena, OpenHistory), "Icons/History")
      .Width(290);
  return arena;
}

ArenaArmoryController& BuildArenaArmory(ZiboLobbyController& lobby) {
  Node& holder = lobby.windowLayer->AddChild("ArenaArmory");
  auto& armory = holder.Add<ArenaArmoryController>();
  armory.ziboLobbyController = &lobby;
  const PanelFrame window = AddWindow(holder, "ArenaArmoryPanel", "Armory", HANDLER(armory, CloseArenaArmory));
  armory.arenaArmoryRoot = &window.root;
  window.body.AsColumn({.spacing = Measure::GAP, .align = Align::Center});

  Node& title = AddRow(window.body, "Defence", {.spacing = Measure::SMALL_GAP, .align = Align::Center}).Height(60);
  AddIcon(title, "Icon", "Icons/Armory", 52);
  AddLabel(title, "Caption", "Defence team:", Type::Plain(30, Palette::MUTED));
  armory.teamName = &AddLabel(title, "Text_TeamName", "", Type::HEADING);

  Node& stage =
      AddPlate(window.body, "Stage", Plate::Well).AsRow({.spacing = 60, .align = Align::Center}).Flex().GetNode();
  // The loop variable is a reference to the array's pointer, so the assignment below fills
  // armory.ziboMixers itself. With a copy the slots would stay null, and InitializeArenaArmory
  // reads each of them unchecked. The number of stands follows TEAM_SIZE.
  for (ZiboMixerController*& figure : armory.ziboMixers) {
    // The stand is 260 + 40 = 300 high, which leaves room for the figure's offset of 20 from the
    // bottom.
    Node& stand = stage.AddChild("Stand").Sized(300, FIGURE_HEIGHT + 40);
    AddPicture(stand, "Shadow", "UI/Shadow").Anchor(Align::Bottom, {0, 6}, {220, 50});
    // The x scale of -1 mirrors the figure left to right and keeps its size.
    figure = &AddFigure(stand, "ZiboMixer", FIGURE_HEIGHT, FigureMotion::Lively)
                  .Anchor(Align::Bottom, {0, 20})
                  .Scaled(-1, 1);
  }
  Node& stats = AddRow(window.body, "Stats", {.align = Align::Center}).Height(90);
  // RefreshTeam fills these figures from the same ziboList_ that the stands show.
  armory.teamDetailsController = &AddTeamStats(stats);
  armory.teamDetailsController->GetNode().Sized(1400, 90);

  Node& buttons = AddButtonRow(window.body);
  // Kept as a node because InitializeArenaArmory switches the whole button off when the lobby has
  // no team list to open.
  armory.changeTeamButton = &AddTextButton(buttons, "Button_ChangeTeam", "Change Team", Tone::Other,
                                           HANDLER(armory, ChangeTeam), "Icons/Swap")
                                 .Width(380)
                                 .GetNode();
  // This button calls the lobby and not the armory, which only enables or disables it in
  // RefreshSparButton.
  armory.sparButtonGroup =
      &AddTextButton(buttons, "Button_Spar", "Practice", Tone::Main, HANDLER(lobby, InitiateSparArena), "Icons/Spar")
           .Width(380)
           .GetNode();
  return armory;
}

}  // namespace wendle
