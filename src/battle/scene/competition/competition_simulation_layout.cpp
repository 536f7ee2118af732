/*
 * Builds the bracket scene and hands its nodes to the controller, whose pointers start out null
 * and are needed once it runs. AddBracket sets each round in its own column, joins every slot to
 * its place in the next round, and stores the slots by round and place, the order in which the
 * controller fills them.
 */
#include "battle/scene/competition/battle_versus_ui_controller.h"
#include "battle/scene/competition/competition_scenes.h"
#include "battle/scene/competition/competition_simulation_controller.h"
#include "widgets/popups/error_popup.h"
#include "widgets/theme/kit.h"
#include "widgets/transitions/loading_controller.h"

namespace wendle {
namespace {

using Bracket = CompetitionSimulationController;

constexpr int ENTRANTS = 16;
// Wide enough for a team's name at full size beside its score.
constexpr Vec2 SLOT_SIZE{320, 54};
constexpr Vec2 BRACKET_SIZE{1700, 1000};
// Five columns have four steps between them. (1700 - 320) / 4 is 345, so the centres run from -690
// to 690, and half a slot more reaches the edge at 850.
constexpr float COLUMN_STEP = (BRACKET_SIZE.x - SLOT_SIZE.x) / 4;
constexpr float LINE = 5;

// Each round has half the places of the one before, each midway between the two that lead to it.
Vec2 PlaceOf(int round, int place) {
  // In round 0, places 0 and 1 lie at heights 468.75 and 406.25. Place 0 of round 1 has a share of
  // 0.5 / 8 and lies at 437.5, midway between them.
  const float share = (static_cast<float>(place) + 0.5f) / static_cast<float>(ENTRANTS >> round);
  return {COLUMN_STEP * static_cast<float>(round - 2), BRACKET_SIZE.y * (0.5f - share)};
}

void AddLine(Node& parent, Vec2 from, Vec2 to) {
  // Adding the thickness to both sides gives a level or upright line its width, and carries it
  // half a thickness past each end so that corners close.
  const Vec2 size{std::abs(to.x - from.x) + LINE, std::abs(to.y - from.y) + LINE};
  AddFill(parent, "Line", Palette::MUTED).Anchor(Align::Center, (from + to) / 2, size);
}

void AddConnector(Node& parent, Vec2 from, Vec2 to) {
  const float bend = (from.x + to.x) / 2;
  AddLine(parent, from, {bend, from.y});
  AddLine(parent, {bend, from.y}, {bend, to.y});
  AddLine(parent, {bend, to.y}, to);
}

Bracket::TeamSlot AddSlot(Node& parent, std::string name, Vec2 place) {
  Picture& frame =
      AddPicture(parent, std::move(name), "UI/TabOff").SetSlice(22).Anchor(Align::Center, place, SLOT_SIZE);
  return {&frame, &AddPlate(frame, "Focus", Plate::Selection).SetSlice(32, 0.8f).Stretch(-6).Hidden().GetNode(),
          &AddLabel(frame, "Text_Name", "", Type::Outlined(26)).SetAlign(Align::Left).Stretch({18, 0, 48, 0}),
          &AddLabel(frame, "Text_Wins", "", Type::NUMBER).Dock(Edge::Right, 36, {12, 0})};
}

void AddBracket(Node& root, Bracket& bracket) {
  Node& lines = root.AddChild("Lines");
  for (int round = CompetitionObj::FIRST_ROUND; round <= CompetitionObj::FINAL_ROUND; ++round) {
    for (int place = 0; place < ENTRANTS >> round; ++place) {
      // Halving the place pairs neighbours: 6 and 7 both lead to 3. The last round leads to the
      // champion's place.
      AddConnector(lines, PlaceOf(round, place), PlaceOf(round + 1, place / 2));
      bracket.roundSlots[round].push_back(AddSlot(root, "Team", PlaceOf(round, place)));
    }
  }
  const Vec2 top = PlaceOf(CompetitionObj::FINAL_ROUND + 1, 0);
  // Kept apart because roundSlots ends at the final round and has no entry for this one.
  bracket.champion = AddSlot(root, "Champion", top);
  bracket.championIcon =
      &AddIcon(root, "ChampionIcon", "Battle/Victory", 290).At(top + Vec2{0, 140}).Hidden().GetNode();
}

}  // namespace

void BuildCompetitionSimulationScene(Node& root) {
  auto& bracket = root.Add<Bracket>();
  AddBackdrop(root, "Backdrops/Arena");
  AddFill(root, "Dim", Palette::DIM);
  Node& safeArea = AddSafeArea(root);
  AddLabel(safeArea, "Text_Title", "Tournament", Type::TITLE)
      .SetAlign(Align::Right)
      .Anchor(Align::TopRight, {0, -40}, {600, 80});
  AddBracket(safeArea, bracket);

  // Hidden until SyncUI shows it, so the buttons cannot decide a match before the tournament has
  // been taken from the session.
  Node& controls =
      AddRow(safeArea, "TestControls", {.spacing = 16}).Anchor(Align::BottomRight, {0, 40}).FitContent().Hidden();
  AddTextButton(controls, "Button_FirstWins", "Side 1 wins", Tone::Other, HANDLER(bracket, TestUpdateMatch, 0));
  AddTextButton(controls, "Button_SecondWins", "Side 2 wins", Tone::Danger, HANDLER(bracket, TestUpdateMatch, 1));
  bracket.testControls = &controls;

  bracket.versusController = &BuildVersusPanel(root);
  bracket.loadingController = &BuildLoadingScreen(root, "Backdrops/Arena");
  const ErrorPopup error = AddErrorPopup(root, HANDLER(bracket, BackToStart));
  bracket.errorPanel = &error.root;
  bracket.errorText = &error.message;
}

}  // namespace wendle
