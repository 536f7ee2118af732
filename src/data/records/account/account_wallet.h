// The signed-in account with everything it owns.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"
#include "base/ref.h"
#include "data/records/account/account_item.h"
#include "data/records/account/account_mail.h"
#include "data/records/account/account_quests.h"
#include "data/records/account/account_stat.h"
#include "data/records/account/account_wallet_mini.h"
#include "data/records/creature/zibo.h"
#include "data/records/envelopes.h"
#include "data/records/team/team_setup.h"

namespace wendle {

// How much of a shop offer the player has bought.
struct AccountOfferObj {
  std::string id;
  // The key that `GetAccountOfferByOfferBaseId` compares; a record's own `id` will not find it
  // there.
  std::string offerBaseId;
  // Starts at zero, so a freshly built record reads as nothing bought.
  int purchasedQuantity = 0;
  std::int64_t lastPurchasedDate = 0;
  // The fields named here make up the JSON form. A member that is left out, as `partBase` is in
  // `Part`, stays out of it, so a new field has to be added to this list as well.
  RECORD_FIELDS(id, offerBaseId, purchasedQuantity, lastPurchasedDate)
};

// A type of its own and not an alias like `AccountWalletObjList`, because an alias could not carry
// the extra lookup.
struct AccountOfferObjList : ItemList<AccountOfferObj> {
  Ref<AccountOfferObj> GetAccountOfferByOfferBaseId(std::string_view offerBaseId) const;
};

struct AccountProfileIconObj {
  std::string id;
  std::string accountWalletID;
  std::string profileIconId;
  std::int64_t timestamp = 0;
  RECORD_FIELDS(id, accountWalletID, profileIconId, timestamp)
};
using AccountProfileIconObjList = ItemList<AccountProfileIconObj>;

// Points and tiers in each ranking, and the two arena teams.
struct ArenaProfileObj {
  std::string id;
  int arenaPoints = 0;
  // Belongs to `arenaPoints`; the other rankings carry their name in both the points and the tier
  // field.
  int tier = 0;
  int dojoPoints = 0;
  int dojoTier = 0;
  int hunterPoints = 0;
  int hunterTier = 0;
  std::int64_t lastHunterPointGainDate = 0;
  int valorPoints = 0;
  int valorTier = 0;
  int wildHuntStage = 0;
  int wildHuntTier = 0;
  int explorePoints = 0;
  int exploreTier = 0;
  // The reduced account, which has no nested records. A full account holds its arena profile, so
  // the full type here would nest one account inside another.
  Ref<AccountWalletMiniObj> AccountWallet;
  Ref<TeamSetupObj> offTeam;
  Ref<TeamSetupObj> defTeam;
  // The team ids stand beside the `Ref`s above as separate fields, so an id can be set while its
  // team is absent.
  std::string arenaProfileOffTeamId;
  std::string arenaProfileDefTeamId;
  RECORD_FIELDS(id, arenaPoints, tier, dojoPoints, dojoTier, hunterPoints, hunterTier, lastHunterPointGainDate,
                valorPoints, valorTier, wildHuntStage, wildHuntTier, explorePoints, exploreTier, AccountWallet, offTeam,
                defTeam, arenaProfileOffTeamId, arenaProfileDefTeamId)
};

// The state of the daily blessing.
struct IsmereBlessingStatusObj {
  // Plain data: the flags and dates are separate fields, and this type derives none of them from
  // another.
  int streak = 0;
  std::int64_t lastActivated = 0;
  bool currentlyActivated = false;
  std::int64_t lastBlessingDate = 0;
  std::int64_t nextBlessingDate = 0;
  bool blessingAvailable = false;
  RECORD_FIELDS(streak, lastActivated, currentlyActivated, lastBlessingDate, nextBlessingDate, blessingAvailable)
};

// The full account. Copying it copies the `Ref`s, so both copies share the same creatures, items
// and teams; `Zibo::Clone` shows the extra step that separate parts need.
struct AccountWalletObj {
  std::string id;  // what requests send as `accountWalletId`
  std::string userId;
  std::string nickname;
  std::string username;
  std::string tavrinAddress;
  std::string authProvider;
  std::string trevaneSub;
  std::string trevaneIdentityAddress;
  std::string trevaneSecondaryAddress;
  std::string trevaneDefaultWallet;
  // Named in `NON_NEGATIVE_FIELDS` below together with `gemAmount` and `energyLimit`; the other
  // limits are not in that list.
  int shardAmount = 0;
  int gemAmount = 0;
  std::string profileIconId;
  std::string profileZiboId;
  int enlistLimit = 0;
  int teamLimit = 0;
  int energyLimit = 0;
  int addScoutSlots = 0;
  int scoutingLimit = 0;
  int listLimit = 0;
  // Only an id; the team records are in `accountTeams`.
  std::string accountWalletDefaultTeamId;
  // This and the other nested records are `Ref`s that can be empty, so test one before reading
  // through it.
  Ref<AccountQuestClaimObj> AccountQuestClaim;
  Ref<AccountStatObj> AccountStat;
  Ref<AccountOfferObjList> AccountOffers;
  Ref<ArenaProfileObj> ArenaProfile;
  Ref<Zibo> profileCachedZibo;
  std::vector<Ref<AccountItemObj>> accountItems;
  std::vector<Ref<Zibo>> accountZibos;
  std::vector<Ref<TeamSetupObj>> accountTeams;
  std::vector<Ref<AccountMailObj>> accountMails;
  std::vector<Ref<AccountProfileIconObj>> accountProfileIcons;
  Ref<IsmereBlessingStatusObj> blessingStatus;
  RECORD_FIELDS(id, userId, nickname, username, tavrinAddress, authProvider, trevaneSub, trevaneIdentityAddress,
                trevaneSecondaryAddress, trevaneDefaultWallet, shardAmount, gemAmount, profileIconId, profileZiboId,
                enlistLimit, teamLimit, energyLimit, addScoutSlots, scoutingLimit, listLimit,
                accountWalletDefaultTeamId, AccountQuestClaim, AccountStat, AccountOffers, ArenaProfile,
                profileCachedZibo, accountItems, accountZibos, accountTeams, accountMails, accountProfileIcons,
                blessingStatus)
  NON_NEGATIVE_FIELDS(shardAmount, gemAmount, energyLimit)
};
using AccountWalletObjList = ItemList<AccountWalletObj>;

// An outer object with the list as its one field. The list can be absent even when the wrapper is
// there.
struct AccountWalletObjListWrapper {
  Ref<AccountWalletObjList> listAccountWallets;
  RECORD_FIELDS(listAccountWallets)
};

}  // namespace wendle
