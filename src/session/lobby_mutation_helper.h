// Applies the reply of a successful lobby action to the session cache. Each operation ignores an absent argument;
// applying one reply twice counts its amounts twice.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ref.h"
#include "data/records/account/account_item.h"
#include "data/records/account/account_mail.h"
#include "data/records/account/account_wallet.h"
#include "data/records/dojo/gym.h"
#include "data/records/market/marketplace.h"
#include "data/records/replies/account_replies.h"
#include "data/records/replies/team_replies.h"
#include "data/records/team/team_setup.h"

namespace wendle {

struct LobbyMutationHelper {
  static void ApplyGenericItemResponse(const Ref<GenericItemResponseData>& data);
  static void ApplyGenericItemResponseWithoutItems(const Ref<GenericItemResponseData>& data);
  static void ApplyQuestClaims(const std::vector<std::string>& questTypes);
  static void ApplyBlessingClaim(const Ref<ReceiveBlessingResponseData>& data);
  // The cache keeps no listings, so only the reward is applied.
  static void ApplyMarketplaceMutation(const Ref<GenericItemResponseData>& data,
                                       const Ref<MarketplaceItemObj>& marketplaceItem);

  static void ApplyMailCollected(const Ref<AccountMailObj>& accountMail, const Ref<GenericItemResponseData>& data);
  static void ApplyClaimableMailsCollected(const std::vector<Ref<AccountMailObj>>& accountMails);
  static void ApplyMailRemoved(const Ref<AccountMailObj>& accountMail);

  static void ApplyProfileIconChanged(const std::string& profileIconId);
  // Takes the currencies, limits and counters; the cached items, creatures, teams, mail and icons stay.
  static void ApplyAccountWalletSummary(const Ref<AccountWalletObj>& accountWallet);

  static void ApplyDojoEarning(int shardEarned, int dojoPointEarned, int honorCoreEarned,
                               const std::vector<Ref<AccountItemObj>>& obtainedItems = {},
                               const Ref<GymOwnerSessionObj>& gymOwnerSession = nullptr);
  static void ApplyCollectAllDojoEarning(std::int64_t collectionTimestamp);

  static void ApplyTeamUpdated(const Ref<TeamSetupObj>& teamSetupObj, const std::string& previousTeamId = "");
  // False, with nothing changed, unless the reply is a success that lists the remaining teams.
  static bool TryApplyTeamDeleted(const Ref<DeleteTeamResponse>& response, const std::string& fallbackDeletedTeamId);
  static void ApplyTeamDeleted(std::string deletedTeamId, const std::vector<Ref<TeamSetupObj>>& activeTeams);
  static void ApplyTeamReordered(const Ref<TeamSetupObj>& teamSetupObj, const Ref<TeamSetupObj>& swapTeamSetupObj);
  static void ApplyDefaultTeamChanged(const std::string& teamId);
  // Takes the piece off every saved team and off the team being edited.
  static void ApplyItemUnequipped(const Ref<AccountItemObj>& equippedItem);
};

}  // namespace wendle
