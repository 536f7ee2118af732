/*
 * Builds the strip of team numbers and fills it from a PlayerState. AddTeamStats creates the
 * labels and the two roots that PopulateTeamDetails writes to, so a controller added by hand needs
 * those pointers set first. Each call to PopulateTeamDetails replaces the creatures of the call
 * before and shows either the numbers or the hint for an empty team.
 */
#include "widgets/cards/team_stats.h"

#include <algorithm>

#include "base/format.h"
#include "data/records/creature/zibo.h"
#include "session/zibo_session_helper.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

// No digit for zero: a factor of 0 reads as a lone "%".
std::string Rate(float factor) { return FormatNumber(factor, "#%"); }

Label& AddStat(Node& row, std::string name, std::string_view icon) {
  Node& stat = AddPlate(row, std::move(name), Plate::Pill).Flex().AsRow({.spacing = 6, .padding = {10, 0}});
  AddIcon(stat, "Icon", icon, 40);
  return AddLabel(stat, "Text", "", Type::NUMBER).SetAlign(Align::Right).Flex();
}

}  // namespace

void ZiboTeamDetailsController::PopulateTeamDetails(const std::vector<Ref<Zibo>>& zibos) {
  zibos_ = zibos;
  playerState_.RemoveZibos();
  // True for a list without entries as well as for one with only absent creatures.
  const bool empty = std::ranges::none_of(zibos, [](const Ref<Zibo>& zibo) { return zibo != nullptr; });
  teamPowerRoot->SetActive(!empty);
  emptyTeamRoot->SetActive(empty);
  if (empty) return;

  std::vector<Ref<Zibo>> copies;
  // Absent entries are passed on, so each copy keeps its slot: A, none, B becomes copy of A, none,
  // copy of B.
  for (const Ref<Zibo>& zibo : zibos) copies.push_back(zibo ? zibo->Clone() : nullptr);
  playerState_.AddZibos(copies);
  playerState_.SetSkills(ZiboSessionHelper::GetCurrentEditTeamSkills());
  playerState_.SetMetas(ZiboSessionHelper::GetCurrentEditTeamMetas());
  // The totals read below are worked out from the creatures, skills and crystals, so these must be
  // in place before this call.
  playerState_.InitializeZibos(StatModifier());

  teamMaxHealth->SetText(FormatCount(playerState_.maxHealth));
  teamDamage->SetText(FormatCount(playerState_.totalDamagePower));
  teamDodgeRate->SetText(Rate(playerState_.totalDodgeFactor));
  teamAccRate->SetText(Rate(playerState_.totalAccuracyFactor));
  teamCritRate->SetText(Rate(playerState_.totalCriticalFactor));
  teamDefenseRate->SetText(Rate(playerState_.totalDefenseFactor));
}

ZiboTeamDetailsController& AddTeamStats(Node& parent) {
  Node& root = parent.AddChild("TeamStats");
  auto& stats = root.Add<ZiboTeamDetailsController>();
  Node& power = AddRow(root, "TeamPower", {.spacing = Measure::SMALL_GAP}).Stretch();
  stats.teamPowerRoot = &power;
  stats.teamMaxHealth = &AddStat(power, "Stat_Health", "Stats/Health");
  stats.teamDamage = &AddStat(power, "Stat_Damage", "Stats/Damage");
  stats.teamDodgeRate = &AddStat(power, "Stat_Dodge", "Stats/Dodge");
  stats.teamAccRate = &AddStat(power, "Stat_Accuracy", "Stats/Accuracy");
  stats.teamCritRate = &AddStat(power, "Stat_Critical", "Stats/Critical");
  stats.teamDefenseRate = &AddStat(power, "Stat_Defense", "Stats/Defense");
  Picture& empty = AddPlate(root, "EmptyTeam", Plate::Pill);
  empty.Stretch();
  AddLabel(empty, "Text", "Put creatures into the team to see its strength", Type::Plain(26, Palette::MUTED));
  stats.emptyTeamRoot = &empty.GetNode();
  // Both roots are stretched over the same area, so just one may be active. Until the first
  // PopulateTeamDetails that is the row of numbers, with blank texts.
  empty.GetNode().SetActive(false);
  return stats;
}

}  // namespace wendle
