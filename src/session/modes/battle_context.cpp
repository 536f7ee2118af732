/*
 * Carries a raid id from a battle back to the lobby, tagged with the account that queued it, and
 * looks up the creatures of the dojo team through TeamCache.
 */
#include "session/modes/battle_context.h"

#include "session/account/account_cache.h"
#include "session/teams/team_cache.h"

namespace wendle {

std::vector<Ref<Zibo>> BattleContext::GetDojoOffTeamZibos() { return TeamCache::GetTeamZibos(GetDojoOffTeam()); }

void BattleContext::QueueBossRaidLobbyReturn(std::string raidId) {
  if (!Exists()) return;
  Instance().pendingBossRaidReturnId_ = std::move(raidId);
  Instance().pendingBossRaidReturnAccountId_ = AccountCache::GetAccountWalletId();
}

std::string BattleContext::ConsumeBossRaidLobbyReturn() {
  if (!Exists()) return "";
  // Both fields are emptied before the account check, so a return queued for another account is
  // dropped, not kept.
  const std::string raidId = std::exchange(Instance().pendingBossRaidReturnId_, {});
  const std::string accountId = std::exchange(Instance().pendingBossRaidReturnAccountId_, {});
  const auto wallet = AccountCache::GetAccountWallet();
  return wallet && wallet->id == accountId ? raidId : "";
}

}  // namespace wendle
