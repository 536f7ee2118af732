// The battles of whole teams: story stages, boss raids and the arena.
#include "base/format.h"
#include "base/lists.h"
#include "base/text.h"
#include "battle/scene/setup/battle_setups.h"
#include "battle/scene/setup/creature_equipment.h"
#include "data/catalogue/bases.h"
#include "data/records/raid/boss_raid.h"
#include "session/zibo_session_helper.h"

namespace wendle {
namespace {

// The minimum levels that both sides of an arena spar are given.
constexpr int SPAR_LEVEL = 20;
constexpr int SPAR_PART_LEVEL = 3;

// Empty slots go first, so that they do not use up the limit: A, empty, B with a limit of 2 gives
// A and B. Taking the smaller size keeps resize from adding nulls to a short list.
std::vector<Ref<Zibo>> FirstPresent(std::vector<Ref<Zibo>> zibos, std::size_t most) {
  std::erase(zibos, nullptr);
  zibos.resize(std::min(zibos.size(), most));
  return zibos;
}

// The creatures move up into the empty slots of a team, and each takes its equipment, config and skills along.
SideSetup ClosedUp(const SideSetup& team) {
  // With A and C in slots 0 and 2, and slot 1 empty, each list ends as two entries and the configs
  // hold the pieces of slots 0 and 2. A team without creatures gives empty lists, which
  // BuildPVESetup checks for.
  SideSetup side{.playerName = team.playerName};
  std::vector<std::string> configs;
  std::vector<std::string> skills;
  for (std::size_t slot = 0; slot < TeamSlots::COUNT; ++slot) {
    // Slots are skipped in all lists at once, which keeps index i of each list on the same
    // creature. The lists must therefore reach as far as the last filled slot; at() throws if one
    // does not.
    if (!team.zibos.at(slot)) continue;
    side.zibos.push_back(team.zibos[slot]);
    side.primalCores.push_back(team.primalCores.at(slot));
    side.manaCores.push_back(team.manaCores.at(slot));
    side.metas.push_back(team.metas.at(slot));
    configs.push_back(TeamSlots::Split(team.configs)[slot]);
    skills.push_back(TeamSlots::Split(team.skills.value())[slot]);
  }
  side.configs = Join(configs, ",");
  side.skills = Join(skills, ",");
  return side;
}

// The ids and the equipment lists are all by slot, so they go in uncut and ClosedUp removes the
// gaps. A creature that the player no longer owns is an empty slot here, and its equipment drops
// out with it.
SideSetup DefaultTeamSide() {
  const TeamSetupObj& team = *ZiboSessionHelper::GetDefaultTeam();
  return ClosedUp({.playerName = ZiboSessionHelper::GetAccountWallet()->nickname,
                   .zibos = OwnZibosBySlot(ZiboSessionHelper::GetDefaultTeamZiboIds()),
                   .primalCores = ZiboSessionHelper::GetDefaultTeamPrimalCores(),
                   .manaCores = ZiboSessionHelper::GetDefaultTeamManaCores(),
                   .metas = ZiboSessionHelper::GetDefaultTeamMetas(),
                   .configs = team.configs,
                   .skills = team.skills});
}

// Also the player's own creatures and nickname, but from the arena defence team.
SideSetup DefenceTeamSide() {
  const TeamSetupObj& team = *ZiboSessionHelper::GetArenaDefTeam();
  return ClosedUp({.playerName = ZiboSessionHelper::GetAccountWallet()->nickname,
                   .zibos = OwnZibosBySlot(ZiboSessionHelper::GetArenaDefTeamZiboIds()),
                   .primalCores = ZiboSessionHelper::GetArenaDefTeamPrimalCores(),
                   .manaCores = ZiboSessionHelper::GetArenaDefTeamManaCores(),
                   .metas = ZiboSessionHelper::GetArenaDefTeamMetas(),
                   .configs = team.configs,
                   .skills = team.skills});
}

// Metas, configs and skills are left at their defaults; AddRaidBoss adds the configs afterwards.
SideSetup MonsterSide(std::string name, const std::vector<Ref<Zibo>>& monsters) {
  return {.playerName = std::move(name),
          .zibos = monsters,
          .primalCores = BuildPrimalCoreListFromZibos(monsters),
          .manaCores = BuildManaCoreListFromZibos(monsters)};
}

// Expects a list without nulls, as FirstPresent gives it. An enemy without a config still gets a
// placeholder, so that the later entries keep their positions.
std::string BuildEnemyConfigs(const std::vector<Ref<Zibo>>& enemies) {
  std::vector<std::string> configs;
  for (const auto& enemy : enemies) configs.push_back(enemy->config.empty() ? TeamSlots::EMPTY : enemy->config);
  return Join(configs, ",");
}

void AddRaidBoss(BattleSetup& setup, const ZiboStage& stage) {
  const Ref<BossRaidData> raid = ZiboSessionHelper::GetBossRaidContext();
  const auto base = raid.OrEmpty().bossRaidBase;
  setup.player2 = MonsterSide(base ? base->GetDisplayName() : "Boss Raid", FirstPresent(stage.monsters, 1));
  // Built from the side's own list, already cut to one boss, and not from the stage's monsters, so
  // that there is one config for one creature.
  setup.player2.configs = BuildEnemyConfigs(setup.player2.zibos);
  // Without a raid record the battle still gets its boss, under the fallback name, but no raid
  // health.
  if (raid) setup.raid = {raid->GetMaxHp(), raid->GetRemainingHp()};
}

// With copies, so that the cached creatures keep their levels.
SideSetup RaisedForSpar(SideSetup side) {
  // Each entry is dereferenced, which holds because both callers pass a side that ClosedUp has rid
  // of empty slots.
  for (Ref<Zibo>& zibo : side.zibos) {
    zibo = zibo->Clone();
    zibo->SetMinLevels(SPAR_LEVEL, SPAR_PART_LEVEL);
  }
  return side;
}

}  // namespace

BattleSetup BuildPVESetup() {
  const Ref<const ZiboStage> stage = ZiboSessionHelper::GetZiboStage();
  // Checked before either side is built, so that a gap in the session ends in one clear message.
  // The account stat and the battle session are only tested for here, not read.
  if (!stage || !ZiboSessionHelper::GetAccountStat() || !ZiboSessionHelper::GetDefaultTeam() ||
      !ZiboSessionHelper::GetBattleSession()) {
    throw BattleSetupError(
        "Unable to initialize PVE battle because required stage, wallet, team, or session data is missing.");
  }

  BattleSetup setup{.battleType = ZiboSessionHelper::GetBattleType(), .player1 = DefaultTeamSide()};
  if (ZiboSessionHelper::IsBossRaid()) {
    AddRaidBoss(setup, *stage);
  } else {
    setup.player2 =
        MonsterSide("Wild Hunt Stage " + FormatNumber(stage->stageNo), FirstPresent(stage->monsters, TeamSlots::COUNT));
  }
  // Tested only now because both sides have lost their empty slots by this point; a stage list of
  // nothing but nulls would not have counted as empty before.
  if (setup.player1.zibos.empty() || setup.player2.zibos.empty()) {
    throw BattleSetupError("Unable to initialize PVE battle because the player or enemy team is empty.");
  }
  return setup;
}

// The attacker brings the offence team and the defender the defence team. These sides are not
// closed up: each keeps three entries, with null for an empty slot. A profile without a wallet
// gives an empty name.
BattleSetup BuildArenaSetup() {
  const ArenaProfileObj& attacker = *ZiboSessionHelper::GetOffArenaProfile();
  const ArenaProfileObj& defender = *ZiboSessionHelper::GetDefArenaProfile();
  return {.battleType = BattleType::Arena,
          .player1 = BuildSideFromTeam(attacker.AccountWallet.OrEmpty().nickname, *attacker.offTeam),
          .player2 = BuildSideFromTeam(defender.AccountWallet.OrEmpty().nickname, *defender.defTeam),
          .gameModes = ZiboSessionHelper::GetModes()};
}

// The player's default team against the same player's defence team, both raised by the same
// minimums.
BattleSetup BuildSparArenaSetup() {
  return {.battleType = BattleType::SparArena,
          .player1 = RaisedForSpar(DefaultTeamSide()),
          .player2 = RaisedForSpar(DefenceTeamSide())};
}

}  // namespace wendle
