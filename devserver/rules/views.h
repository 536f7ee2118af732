// The stored records as replies carry them. Each view is a copy, so making one changes nothing.
#pragma once

#include <vector>

#include "base/ref.h"
#include "data/records/account/account_item.h"
#include "data/records/account/account_wallet.h"
#include "data/records/account/account_wallet_mini.h"
#include "data/records/creature/zibo.h"
#include "data/records/team/team_setup.h"
#include "devserver/core/account.h"
#include "devserver/core/realm.h"
#include "devserver/core/world.h"

namespace wendle::devserver {

Ref<AccountItemObj> ItemView(const World& world, const AccountItemObj& stack);
std::vector<Ref<AccountItemObj>> ItemViews(const World& world, const Account& account);

// The creature of one slot, wearing what the team gives it; absent for an empty slot.
Ref<Zibo> SlotView(const World& world, const Account& account, const TeamSetupObj& team, size_t slot);
Ref<TeamSetupObj> TeamView(const World& world, const Account& account, const TeamSetupObj& team);
std::vector<Ref<TeamSetupObj>> TeamViews(const World& world, const Account& account);

// What other players see, the account without its lists, and all of it.
Ref<AccountWalletMiniObj> MiniView(const Account& account);
Ref<AccountWalletObj> SummaryView(const Account& account);
Ref<AccountWalletObj> FullView(const Realm& realm, const Account& account);

}  // namespace wendle::devserver
