// Finds the equipment that a creature, a team or a dojo names by ids and nested items. Absent means none.
#pragma once

#include <string>
#include <vector>

#include "battle/rules/battle_setup.h"
#include "data/records/dojo/gym.h"
#include "data/records/team/team_setup.h"

namespace wendle {

Ref<PrimalCoreObj> BuildPrimalCore(const std::string& effectBaseId, const std::string& enchantKey);
Ref<MetaObj> BuildMeta(const Ref<AccountItemObj>& item);
Ref<ManaCoreObj> BuildManaCoreFromEffectId(const std::string& effectBaseId);

// One entry for each creature.
std::vector<Ref<PrimalCoreObj>> BuildPrimalCoreListFromZibos(const std::vector<Ref<Zibo>>& zibos);
std::vector<Ref<ManaCoreObj>> BuildManaCoreListFromZibos(const std::vector<Ref<Zibo>>& zibos);

// The player's own creatures, each in the slot of its id; one that is not owned leaves its slot empty.
std::vector<Ref<Zibo>> OwnZibosBySlot(const std::vector<std::string>& ziboIds);
std::vector<Ref<Zibo>> ZiboStatesOf(const TeamSetupObj& team);
// What the team's creatures carry, or else the player's own rune that the team names for the slot.
std::vector<Ref<ManaCoreObj>> BuildManaCoreListFromTeam(const TeamSetupObj& team);
// A side as the server describes a team: by its three creature records, which are not copied.
SideSetup BuildSideFromTeam(std::string playerName, const TeamSetupObj& team);

std::string GetDojoManaCoreEffectBaseId(const GymObj& gym);
// The core at the highest grade that both it and the dojo allow, and that its kind has effects for.
Ref<PrimalCoreObj> GetRestrictedSparDojoPrimalCore(const Ref<PrimalCoreObj>& core, const GymBaseObj& gymBase);

}  // namespace wendle
