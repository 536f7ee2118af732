/*
 * Turns each kind of lobby reply into updates of the session cache, reached through
 * ZiboSessionHelper under the alias Cache. Amounts and items are handed over as gains to add,
 * while the wallet and the owned dojos are edited in place through the references that the cache
 * returns. A missing reply, mail or wallet skips the step that needs it. No success flag is looked
 * at here, so callers must have checked that the server accepted the action.
 */
#include "session/lobby_mutation_helper.h"

#include <algorithm>

#include "base/date_util.h"
#include "base/numbers.h"
#include "session/zibo_session_helper.h"

namespace wendle {
namespace {

using Cache = ZiboSessionHelper;

// Runs before the items reach the cache and works on the reply's own records, so the caller's
// items change too. Null entries are passed over.
void NormalizeObtainedItemBaseIds(const GenericItemResponseData& data) {
  for (const auto& item : data.obtainedItems) {
    if (item) item->NormalizeItemBaseId();
  }
}

// An audit names the stack as the server now holds it; the cache wants the gain.
void GrantBlessing(const ReceiveBlessingResponseData& data) {
  if (data.shardAudit && data.shardAudit->quantity > 0) Cache::UpdateShardAmount(data.shardAudit->quantity);
  std::vector<Ref<AccountItemObj>> gains;
  for (const auto& audit : data.accountItemAuditList) {
    if (audit.quantity <= 0 || !audit.AccountItem) continue;
    // The copy keeps the audit's record unchanged when the quantity is overwritten: for a stack of
    // 12 with an audit quantity of 2, the cache is handed 2 and not 12.
    gains.push_back(MakeRef<AccountItemObj>(*audit.AccountItem));
    gains.back()->quantity = audit.quantity;
  }
  if (!gains.empty()) Cache::AddAccountItemQuantity(gains);
}

void MarkBlessed(AccountWalletObj& wallet) {
  const std::int64_t now = DateUtil::GetCurrentUnixTimestamp();
  // The next blessing is due at the start of the next UTC day, not 24 hours after the claim:
  // claimed at 23:50 UTC, it is due ten minutes later.
  const std::int64_t next = DateUtil::ConvertDateTimeToUnixTimestamp(DateUtil::GetStartOfNextDayUtc());
  if (!wallet.blessingStatus) wallet.blessingStatus = MakeRef<IsmereBlessingStatusObj>();
  IsmereBlessingStatusObj& status = *wallet.blessingStatus;
  status.blessingAvailable = false;
  status.currentlyActivated = true;
  status.lastActivated = now;
  status.lastBlessingDate = now;
  status.nextBlessingDate = next;
  // Saturating addition keeps a full counter from overflowing, and the floor of 1 lifts a negative
  // one: 4 becomes 5, while -3 would give -2 and becomes 1.
  status.streak = std::max(1, SaturatingAdd(status.streak, 1));
  if (!wallet.AccountStat) return;
  wallet.AccountStat->lastBlessingDate = now;
  wallet.AccountStat->nextBlessingDate = next;
  wallet.AccountStat->blessingCount = SaturatingAdd(wallet.AccountStat->blessingCount, 1);
}

}  // namespace

void LobbyMutationHelper::ApplyGenericItemResponse(const Ref<GenericItemResponseData>& data) {
  if (!data) return;
  NormalizeObtainedItemBaseIds(*data);
  Cache::UpdateGenericItemResponse(*data);
}

void LobbyMutationHelper::ApplyGenericItemResponseWithoutItems(const Ref<GenericItemResponseData>& data) {
  if (data) Cache::UpdateRewardAmounts(*data);
}

void LobbyMutationHelper::ApplyQuestClaims(const std::vector<std::string>& questTypes) {
  for (const std::string& type : questTypes) {
    if (!type.empty()) Cache::UpdateAccountQuestClaim(type);
  }
}

void LobbyMutationHelper::ApplyBlessingClaim(const Ref<ReceiveBlessingResponseData>& data) {
  if (data) GrantBlessing(*data);
  if (const auto wallet = Cache::GetAccountWallet()) MarkBlessed(*wallet);
}

void LobbyMutationHelper::ApplyMarketplaceMutation(const Ref<GenericItemResponseData>& data,
                                                   const Ref<MarketplaceItemObj>& /*marketplaceItem*/) {
  ApplyGenericItemResponse(data);
}

void LobbyMutationHelper::ApplyMailCollected(const Ref<AccountMailObj>& accountMail,
                                             const Ref<GenericItemResponseData>& data) {
  ApplyGenericItemResponse(data);
  if (accountMail) Cache::MarkAccountMailCollected(accountMail->id);
}

// Marks the mails only; their rewards are not added here. Mails that are not claimable keep their
// state.
void LobbyMutationHelper::ApplyClaimableMailsCollected(const std::vector<Ref<AccountMailObj>>& accountMails) {
  for (const auto& mail : accountMails) {
    if (mail && mail->IsClaimable()) Cache::MarkAccountMailCollected(mail->id);
  }
}

void LobbyMutationHelper::ApplyMailRemoved(const Ref<AccountMailObj>& accountMail) {
  if (accountMail) Cache::RemoveAccountMail(accountMail->id);
}

void LobbyMutationHelper::ApplyProfileIconChanged(const std::string& profileIconId) {
  if (!profileIconId.empty()) Cache::SetProfileIconId(profileIconId);
}

void LobbyMutationHelper::ApplyAccountWalletSummary(const Ref<AccountWalletObj>& accountWallet) {
  const auto cached = Cache::GetAccountWallet();
  if (!accountWallet || !cached) return;
  using Wallet = AccountWalletObj;
  // Each argument is a pointer to a wallet member, and the fold assigns them one by one. An empty
  // or zero incoming value overwrites the cached one as well.
  const auto copy = [&](auto... fields) { (((*cached).*fields = (*accountWallet).*fields), ...); };
  // A nested record missing from the summary keeps its cached counterpart; plain copying would
  // replace it with null.
  const auto copyIfPresent = [&](auto... fields) { (((*accountWallet).*fields ? copy(fields) : void()), ...); };
  copy(&Wallet::nickname, &Wallet::username, &Wallet::tavrinAddress, &Wallet::shardAmount, &Wallet::gemAmount,
       &Wallet::profileIconId, &Wallet::profileZiboId, &Wallet::enlistLimit, &Wallet::teamLimit, &Wallet::energyLimit,
       &Wallet::addScoutSlots, &Wallet::scoutingLimit, &Wallet::listLimit, &Wallet::accountWalletDefaultTeamId);
  copyIfPresent(&Wallet::AccountStat, &Wallet::AccountQuestClaim, &Wallet::AccountOffers, &Wallet::ArenaProfile,
                &Wallet::blessingStatus);
}

void LobbyMutationHelper::ApplyDojoEarning(int shardEarned, int dojoPointEarned, int honorCoreEarned,
                                           const std::vector<Ref<AccountItemObj>>& obtainedItems,
                                           const Ref<GymOwnerSessionObj>& gymOwnerSession) {
  if (shardEarned > 0) Cache::UpdateShardAmount(shardEarned);
  if (dojoPointEarned > 0) Cache::UpdateDojoPointsAmount(dojoPointEarned);
  if (honorCoreEarned > 0) {
    if (!obtainedItems.empty()) Cache::AddAccountItemQuantity(obtainedItems);
    Cache::AddAccountItemQuantityByType("HonorCore", honorCoreEarned);
  }
  Cache::UpsertGymOwnerSession(gymOwnerSession);
}

void LobbyMutationHelper::ApplyCollectAllDojoEarning(std::int64_t collectionTimestamp) {
  // Zeroes the holdings in place and stamps them with the same time. No null check is made, so the
  // list must hold none.
  for (const auto& holding : Cache::GetGymOwnerSessionList()) {
    holding->pendingEarning = 0;
    holding->pendingDojoPoint = 0;
    holding->pendingHonorCore = 0;
    holding->lastCollectionDate = collectionTimestamp;
  }
}

}  // namespace wendle
