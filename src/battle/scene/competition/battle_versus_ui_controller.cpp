/*
 * Builds and fills a panel that sets two teams side by side. BuildVersusPanel makes the hidden
 * popup with two empty columns, DisplayMatch fills them from a match, and DisplayVersus brings the
 * popup up. DisplayMatch has to come first, or the popup shows empty columns or the teams of an
 * earlier call.
 */
#include "battle/scene/competition/battle_versus_ui_controller.h"

#include <ranges>

#include "data/catalogue/bases.h"
#include "data/records/team/competition.h"
#include "data/records/team/team_setup.h"
#include "figure/zibo_mixer_controller.h"
#include "widgets/theme/kit.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

// The eyes and ears come first, and carry no active skill.
constexpr int FIRST_SKILL_PART = 2;
constexpr int SKILL_PARTS = 4;

void AddSkill(Node& column, Part& part, bool isMonster) {
  // A part may have no skill; its row then keeps the picture and name and leaves the effect blank.
  const auto skill = part.GetZiboSkillBase(isMonster);
  Node& row = AddRow(column, "Skill", {.spacing = 10}).Flex();
  AddIcon(row, "Image", part.partBase.OrEmpty().image, 52);
  // Wide enough for the longest part names at full size.
  AddLabel(row, "Text_Part", part.partBase.OrEmpty().partName, Type::Outlined(22)).SetAlign(Align::Left).Width(190);
  AddLabel(row, "Text_Effect", skill ? skill->GetActiveSkillEffectDesc() : "", Type::Plain(20))
      .SetAlign(Align::Left)
      .Wrap()
      .Flex();
}

void AddCreature(Node& column, const Ref<Zibo>& zibo) {
  const ZiboBase& kind = zibo->ziboBase.OrEmpty();
  Node& card = AddPlate(column, "Creature", Plate::Card).Flex().AsRow({.spacing = 14, .padding = 16});
  Node& portrait = AddPicture(card, "Portrait", "UI/RoundedRect")
                       .SetSlice(20)
                       .SetColor(Lerp(kind.baseColor, Palette::INK, 0.35f))
                       .Width(200);
  AddFigure(portrait, "Figure", 150).Anchor(Align::Bottom, {0, 50}).Show(zibo);
  AddIcon(portrait, "Class", kind.classSprite, 48).Anchor(Align::TopRight, {-4, -4});
  AddLabel(portrait, "Text_Name", zibo->name, Type::NUMBER).Dock(Edge::Bottom, 44, 4);

  Node& skills = AddColumn(card, "Skills").Flex();
  // Takes the parts at index 2 to 5. Both views stop at the end of the list, so a creature with
  // fewer parts simply gets fewer rows.
  for (const auto& part : zibo->parts | std::views::drop(FIRST_SKILL_PART) | std::views::take(SKILL_PARTS)) {
    AddSkill(skills, *part, zibo->isMonster);
  }
}

void ShowTeam(Node& column, const TeamObj& team) {
  // The column is emptied first, so showing another match replaces the cards instead of adding to
  // them.
  column.DestroyChildren();
  AddLabel(column, "Text_Team", "", Type::TITLE).SetLiteralText(team.accountWalletObj.OrEmpty().nickname).Height(80);
  for (const auto& zibo : team.zibos | std::views::take(TeamSlots::COUNT)) AddCreature(column, zibo);
}

}  // namespace

void BattleVersusUIController::DisplayMatch(const CompetitionMatchObj& match) {
  // Both sides are dereferenced, so the match must already have its two teams.
  ShowTeam(*teamColumns[0], *match.player1);
  ShowTeam(*teamColumns[1], *match.player2);
}

void BattleVersusUIController::DisplayVersus() { LobbyUiTransitionUtility::Show(versusRoot); }

BattleVersusUIController& BuildVersusPanel(Node& parent) {
  Node& root = parent.AddChild("Versus");
  auto& versus = root.Add<BattleVersusUIController>();
  // Only this child is hidden; the component sits on its parent, which stays active.
  versus.versusRoot = &root.AddChild("VersusPopup").Hidden();
  AddFill(*versus.versusRoot, "Dim", Palette::INK);

  Node& row = AddRow(*versus.versusRoot, "Panel").Anchor(Align::Center, {}, {1720, 980});
  // The two columns share what the 160 wide label leaves of 1720, so each gets at most 780.
  versus.teamColumns[0] = &AddColumn(row, "Player1", {.spacing = 12}).Flex();
  AddLabel(row, "Text_Versus", "VS", Type::Outlined(80, Palette::GOLD)).Width(160);
  versus.teamColumns[1] = &AddColumn(row, "Player2", {.spacing = 12}).Flex();
  return versus;
}

}  // namespace wendle
