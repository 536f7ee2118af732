// The battles of one creature against a dojo's trainer.
#include <algorithm>

#include "battle/scene/setup/battle_setups.h"
#include "battle/scene/setup/creature_equipment.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/rules/zibo_formula_helper.h"
#include "session/zibo_session_helper.h"

namespace wendle {
namespace {

using TeamSlots::IsFilled;

// Used for a trainer without skills of its own, and for a sparring creature when there is no
// default team.
constexpr const char* DEFAULT_SKILLS = "00:00:00:00:00:00";

// Gives the slot rather than the creature, because the caller needs the same index for the
// equipment lists. Empty slots are skipped before their id is read.
std::optional<std::size_t> FindSoloSlot(const std::vector<Ref<Zibo>>& zibos) {
  const auto solo = std::ranges::find_if(
      zibos, [](const auto& zibo) { return zibo && zibo->id == ZiboSessionHelper::GetSoloZiboId(); });
  return solo == zibos.end() ? std::nullopt : std::optional<std::size_t>(solo - zibos.begin());
}

// One creature's piece of a text that covers the whole team. A text with too few pieces throws at
// the call to at().
std::string ExtractForIndex(std::string_view slotText, std::size_t slot) { return TeamSlots::Split(slotText).at(slot); }

void MarkAsBoss(Zibo& zibo) {
  zibo.isBoss = true;
  zibo.bossModifier = ZiboFormulaHelper::GetBossModifier();
}

// A copy, so that the dojo's level caps do not reach the cached creature.
Ref<Zibo> CappedCopy(const Zibo& zibo, const GymBaseObj& gymBase) {
  const Ref<Zibo> copy = zibo.Clone();
  // A dojo cap of 0 or less means that the dojo sets none, and the catalogue's maximum is used: a
  // cap of 30 stays 30, a cap of 0 becomes GetMaxLevel().
  copy->SetMaxLevels(gymBase.maxBaseLevel > 0 ? gymBase.maxBaseLevel : ZiboDatabaseHelper::GetMaxLevel(),
                     gymBase.maxPartLevel > 0 ? gymBase.maxPartLevel : ZiboDatabaseHelper::GetMaxPartLevel());
  return copy;
}

// Writes to the creature it is given, so it must get a copy. A spirit grade of 5 under a limit of
// 3 becomes 3, and a grade of 2 stays. The enchant is also dropped from the core itself, in
// GetRestrictedSparDojoPrimalCore.
void ApplySparDojoZiboRestrictions(Zibo& zibo, const GymBaseObj& gymBase) {
  zibo.spiritGrade = std::min(zibo.spiritGrade, gymBase.maxSpiritGrade);
  if (!gymBase.allowPrimalEnchant) zibo.primalEnchantKey = TeamSlots::EMPTY;
}

SideSetup TrainerSide(const GymObj& gym, const Ref<AccountItemObj>& metaItem) {
  // The mark and the catalogue data go on the gym's own trainer record first, so that the copy
  // made below carries them. Only the level caps are kept to the copy.
  MarkAsBoss(*gym.trainer);
  ZiboDatabaseHelper::FetchDatabase(std::vector{gym.trainer});
  return {.playerName = gym.name,
          .zibos = {CappedCopy(*gym.trainer, *gym.gymBaseObj)},
          .primalCores = {BuildPrimalCore(gym.gymTrainerPrimalEffectId, gym.trainerPrimalEnchantKey)},
          .manaCores = {BuildManaCoreFromEffectId(GetDojoManaCoreEffectBaseId(gym))},
          .metas = {IsFilled(gym.trainerMetaId) ? BuildMeta(metaItem) : nullptr},
          .configs = IsFilled(gym.trainerConfig) ? gym.trainerConfig : TeamSlots::EMPTY,
          .skills = IsFilled(gym.trainerSkill) ? gym.trainerSkill : DEFAULT_SKILLS};
}

// Builds the side for the full team, then cuts each list down to the solo creature's slot. With
// that creature in slot 2, the result has single-entry lists taken from index 2.
SideSetup ChallengerSide(const TeamSetupObj& team, const GymBaseObj& gymBase) {
  const SideSetup whole = BuildSideFromTeam(ZiboSessionHelper::GetAccountWallet()->nickname, team);
  const std::optional<std::size_t> slot = FindSoloSlot(whole.zibos);
  if (!slot) throw std::runtime_error("The chosen creature is not in the attacking team.");

  MarkAsBoss(*whole.zibos[*slot]);
  return {.playerName = whole.playerName,
          .zibos = {CappedCopy(*whole.zibos[*slot], gymBase)},
          .primalCores = {whole.primalCores[*slot]},
          .manaCores = {whole.manaCores[*slot]},
          .metas = {whole.metas[*slot]},
          .configs = ExtractForIndex(team.configs, *slot),
          .skills = ExtractForIndex(team.skills, *slot)};
}

// Here the copy comes before the boss mark, so the player's cached creature gets neither the mark
// nor the restrictions. The slot is the one in the default team, which the equipment lists below
// share.
SideSetup SparringSide(const Zibo& chosen, std::size_t slot, const GymBaseObj& gymBase) {
  const Ref<Zibo> copy = CappedCopy(chosen, gymBase);
  MarkAsBoss(*copy);
  ApplySparDojoZiboRestrictions(*copy, gymBase);

  const Ref<TeamSetupObj> team = ZiboSessionHelper::GetDefaultTeam();
  return {.playerName = ZiboSessionHelper::GetAccountWallet()->nickname,
          .zibos = {copy},
          .primalCores = {GetRestrictedSparDojoPrimalCore(ZiboSessionHelper::GetDefaultTeamPrimalCores().at(slot),
                                                          gymBase)},
          .manaCores = {ZiboSessionHelper::GetDefaultTeamManaCores().at(slot)},
          .metas = {ZiboSessionHelper::GetDefaultTeamMetas().at(slot)},
          .configs = team ? ExtractForIndex(team->configs, slot) : TeamSlots::EMPTY,
          .skills = team ? ExtractForIndex(team->skills, slot) : DEFAULT_SKILLS};
}

}  // namespace

BattleSetup BuildDojoSoloSetup() {
  const GymObj& gym = *ZiboSessionHelper::GetTrainingGym();
  return {.battleType = BattleType::ChallengeDojo,
          .player1 = ChallengerSide(*ZiboSessionHelper::GetDojoOffTeam(), *gym.gymBaseObj),
          .player2 = TrainerSide(gym, gym.trainerMetaAccountItem),
          .gameModes = ZiboSessionHelper::GetModes()};
}

std::optional<BattleSetup> BuildSparDojoSetup() {
  const GymObj& gym = *ZiboSessionHelper::GetTrainingGym();
  const std::vector<Ref<Zibo>> zibos = OwnZibosBySlot(ZiboSessionHelper::GetDefaultTeamZiboIds());
  const auto first = std::ranges::find_if(zibos, [](const auto& zibo) { return zibo != nullptr; });
  if (first == zibos.end()) return std::nullopt;
  // The solo creature if it is in the team, or else the first one present: with slots empty, A and
  // B, a solo id of B gives 2 and an unknown id gives 1.
  const std::size_t slot = FindSoloSlot(zibos).value_or(first - zibos.begin());
  // Stored so that the session names the creature that really fights. An empty team has returned
  // before this and leaves the id as it was.
  ZiboSessionHelper::SetSoloZiboId(zibos[slot]->id);

  return BattleSetup{.battleType = BattleType::SparDojo,
                     .player1 = SparringSide(*zibos[slot], slot, *gym.gymBaseObj),
                     .player2 = TrainerSide(gym, ZiboSessionHelper::FindAccountItem(gym.trainerMetaId))};
}

}  // namespace wendle
