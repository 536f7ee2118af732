/*
 * Turns the ids and nested items on creature, team and dojo records into the objects that a battle
 * side holds. The list builders keep one entry per creature, null for none, so the same index
 * finds a creature and its gear in each list. BuildSideFromTeam joins them into a whole side, and
 * the dojo functions at the end choose or limit what one fighter brings.
 */
#include "battle/scene/setup/creature_equipment.h"

#include <algorithm>

#include "data/catalogue/zibo_database_helper.h"
#include "session/zibo_session_helper.h"

namespace wendle {
namespace {

using TeamSlots::IsFilled;

// Tries the creature's account item, then its nested core, then its effect id. A conversion counts
// only if it ended with a base; otherwise the next source is used.
Ref<ManaCoreObj> ManaCoreOf(const Zibo& zibo) {
  const auto converted = MakeRef<ManaCoreObj>();
  if (zibo.manaCoreAccountItem) converted->ConvertFromAccountItem(zibo.manaCoreAccountItem);
  if (converted->manaCoreBase) return converted;
  return zibo.manaCore ? zibo.manaCore : BuildManaCoreFromEffectId(zibo.manaCoreEffectBaseId);
}

// -1 when there is none.
int GetHighestAvailablePrimalGrade(const PrimalCoreBaseObj& base, int cap) {
  // Without an effect list the cap itself stands. With one, grades 0, 2 and 4 under a cap of 3
  // give 2, while grades 4 and 5 give -1.
  if (!base.primalEffectBases) return cap;
  int highest = -1;
  for (const auto& effect : EntriesOf(base.primalEffectBases)) {
    if (effect->grade <= cap) highest = std::max(highest, effect->grade);
  }
  return highest;
}

}  // namespace

Ref<PrimalCoreObj> BuildPrimalCore(const std::string& effectBaseId, const std::string& enchantKey) {
  const auto core = IsFilled(effectBaseId) ? ZiboDatabaseHelper::GetPrimalCoreFromEffectBaseId(effectBaseId) : nullptr;
  if (core && IsFilled(enchantKey))
    core->primalEnchantBase = ZiboDatabaseHelper::GetPrimalEnchantBasesByUniqueKey(enchantKey);
  return core;
}

Ref<MetaObj> BuildMeta(const Ref<AccountItemObj>& item) {
  return item.OrEmpty().id.empty() ? nullptr : MakeRef<MetaObj>(item);
}

Ref<ManaCoreObj> BuildManaCoreFromEffectId(const std::string& effectBaseId) {
  return IsFilled(effectBaseId) ? ZiboDatabaseHelper::GetManaCoreFromEffectBaseId(effectBaseId) : nullptr;
}

std::vector<Ref<PrimalCoreObj>> BuildPrimalCoreListFromZibos(const std::vector<Ref<Zibo>>& zibos) {
  std::vector<Ref<PrimalCoreObj>> cores;
  for (const auto& zibo : zibos)
    cores.push_back(BuildPrimalCore(zibo.OrEmpty().primalEffectId, zibo.OrEmpty().primalEnchantKey));
  return cores;
}

std::vector<Ref<ManaCoreObj>> BuildManaCoreListFromZibos(const std::vector<Ref<Zibo>>& zibos) {
  std::vector<Ref<ManaCoreObj>> cores;
  for (const auto& zibo : zibos) cores.push_back(ManaCoreOf(zibo.OrEmpty()));
  return cores;
}

std::vector<Ref<Zibo>> OwnZibosBySlot(const std::vector<std::string>& ziboIds) {
  std::vector<Ref<Zibo>> zibos;
  for (const std::string& id : ziboIds) zibos.push_back(ZiboSessionHelper::GetZiboById(id));
  // Pads a short list with nulls and cuts a long one, so that callers can index every slot below
  // TeamSlots::COUNT.
  zibos.resize(TeamSlots::COUNT);
  return zibos;
}

std::vector<Ref<Zibo>> ZiboStatesOf(const TeamSetupObj& team) {
  return {team.zibo1State, team.zibo2State, team.zibo3State};
}

std::vector<Ref<ManaCoreObj>> BuildManaCoreListFromTeam(const TeamSetupObj& team) {
  auto cores = BuildManaCoreListFromZibos(ZiboStatesOf(team));
  const auto owned = ZiboSessionHelper::GetManaCoresFromIds(team.manaCoreIds);
  // What a creature carries is kept; an owned core only fills a null, and slots beyond the shorter
  // list stay as they are.
  for (std::size_t slot = 0; slot < std::min(cores.size(), owned.size()); ++slot) {
    if (!cores[slot]) cores[slot] = owned[slot];
  }
  return cores;
}

SideSetup BuildSideFromTeam(std::string playerName, const TeamSetupObj& team) {
  SideSetup side{.playerName = std::move(playerName),
                 .zibos = ZiboStatesOf(team),
                 .manaCores = BuildManaCoreListFromTeam(team),
                 .configs = team.configs,
                 .skills = team.skills};
  ZiboDatabaseHelper::FetchDatabase(side.zibos);
  side.primalCores = BuildPrimalCoreListFromZibos(side.zibos);
  for (const auto& zibo : side.zibos) side.metas.push_back(BuildMeta(zibo.OrEmpty().metaAccountItem));
  return side;
}

std::string GetDojoManaCoreEffectBaseId(const GymObj& gym) {
  return gym.trainerManaCoreEffectBaseId.empty() ? gym.defaultTrainerManaCoreEffectBaseId
                                                 : gym.trainerManaCoreEffectBaseId;
}

Ref<PrimalCoreObj> GetRestrictedSparDojoPrimalCore(const Ref<PrimalCoreObj>& core, const GymBaseObj& gymBase) {
  if (!core || !core->primalCoreBase) return nullptr;
  // A core of grade 5 in a dojo that allows 3 gets a cap of 3; if its kind has effects for 1, 2
  // and 4, it ends at 2. Grade 0 is a real grade, and only a negative result means no core.
  const int grade =
      GetHighestAvailablePrimalGrade(*core->primalCoreBase, std::min(core->grade, gymBase.maxPrimalGrade));
  if (grade < 0) return nullptr;

  // A new object, so that the lower grade and the dropped enchant do not reach the core that was
  // passed in.
  const auto restricted = MakeRef<PrimalCoreObj>(
      PrimalCoreObj{.grade = grade,
                    .primalCoreBase = core->primalCoreBase,
                    .primalEnchantBase = gymBase.allowPrimalEnchant ? core->primalEnchantBase : nullptr,
                    .accountItemObj = core->accountItemObj});
  restricted->GetPrimalEffectBases();
  return restricted;
}

}  // namespace wendle
