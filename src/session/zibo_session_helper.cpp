/*
 * Hands the parts of one loaded account to their caches, with items and creatures in place before
 * the teams that refer to them.
 */
#include "session/zibo_session_helper.h"

namespace wendle {

void ZiboSessionHelper::SetFullAccount(const Ref<AccountWalletObj>& accountWallet) {
  const AccountWalletObj& account = *accountWallet;
  SetAccountWallet(accountWallet);
  SetAccountItemsList(account.accountItems);
  SetZiboList(account.accountZibos);
  SetTeamList(account.accountTeams);
  SetAccountProfileIconList(account.accountProfileIcons);
}

}  // namespace wendle
