/*
 * Keeps the signed-in account in memory, answers questions about it and edits it in place. Stats,
 * mail, offers and quest claims hang off the one wallet record, so setting a wallet replaces them
 * all together and must come before anything is written into them. The profile icons are a
 * separate list that stays until it is set again. Readers that go through the wallet give an
 * empty, null or zero result when there is none.
 */
#include "session/account/account_cache.h"

#include <algorithm>
#include <utility>

#include "base/date_util.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "data/records/account/account_quests.h"

namespace wendle {

void AccountCache::SetAccountWallet(Ref<AccountWalletObj> accountWallet) {
  Instance().accountWallet_ = std::move(accountWallet);
}

std::string AccountCache::GetAccountWalletId() {
  const auto wallet = GetAccountWallet();
  return wallet ? wallet->id : "";
}

Ref<AccountStatObj> AccountCache::GetAccountStat() {
  const auto wallet = GetAccountWallet();
  return wallet ? wallet->AccountStat : nullptr;
}

// What was used beyond the limit, which a damaged account or a lowered limit can tell of, leaves none: never less.
int AccountCache::GetAvailableEnergy() {
  // OrEmpty stands in for a missing wallet or stat record. With a limit of 100 and 130 used, the
  // difference is -30 and the result is 0.
  return std::max(
      0, SaturatingSubtract(GetAccountWallet().OrEmpty().energyLimit, GetAccountStat().OrEmpty().dailyEnergyCount));
}

int AccountCache::GetAvailableExploreCount() {
  return std::max(
      0, SaturatingSubtract(GetAccountWallet().OrEmpty().enlistLimit, GetAccountStat().OrEmpty().dailyExploreCount));
}

void AccountCache::SetAccountProfileIconList(std::vector<Ref<AccountProfileIconObj>> accountProfileIcons) {
  Instance().accountProfileIconList_ = std::move(accountProfileIcons);
}

bool AccountCache::HasProfileIcon(const std::string& profileIconId) {
  return FindBy(Instance().accountProfileIconList_, &AccountProfileIconObj::profileIconId, profileIconId) != nullptr;
}

void AccountCache::UpdateObtainedProfileIcons(const std::vector<std::string>& obtainedProfileIconList) {
  for (const std::string& id : obtainedProfileIconList) {
    // The list is searched again for each id, after earlier ones were added, so an id that comes
    // twice in one reward is still added once.
    if (HasProfileIcon(id)) continue;
    auto icon = MakeRef<AccountProfileIconObj>();
    icon->profileIconId = id;
    Instance().accountProfileIconList_.push_back(std::move(icon));
  }
}

void AccountCache::SetAccountMails(std::vector<Ref<AccountMailObj>> accountMails) {
  // Without a wallet the mails are dropped, not held for a later account.
  if (const auto wallet = GetAccountWallet()) wallet->accountMails = std::move(accountMails);
}

void AccountCache::MarkAccountMailCollected(const std::string& accountMailId) {
  const auto wallet = GetAccountWallet();
  if (!wallet) return;
  if (const auto mail = FindById(wallet->accountMails, accountMailId)) mail->collected = 1;
}

// The id is taken by value: it stays valid even if the caller read it from the very mail that is
// erased here.
void AccountCache::RemoveAccountMail(std::string accountMailId) {
  if (const auto wallet = GetAccountWallet()) EraseById(wallet->accountMails, std::move(accountMailId));
}

Ref<AccountOfferObj> AccountCache::FindAccountOffer(const std::string& id) {
  const auto wallet = GetAccountWallet();
  return wallet && wallet->AccountOffers ? wallet->AccountOffers->GetAccountOfferByOfferBaseId(id) : nullptr;
}

void AccountCache::UpdateOfferPurchaseCount(const std::string& offerId, int purchaseQuantity) {
  auto offer = FindAccountOffer(offerId);
  if (!offer) {
    offer = MakeRef<AccountOfferObj>();
    offer->offerBaseId = offerId;
    const auto wallet = GetAccountWallet();
    if (!wallet->AccountOffers) wallet->AccountOffers = MakeRef<AccountOfferObjList>();
    // The list and the local variable share one record, so the quantity and date written below
    // reach the list too.
    wallet->AccountOffers->items.push_back(offer);
  }
  // This must be worked out before the date is overwritten below. With 3 bought earlier today,
  // buying 2 gives 5; with the 3 bought yesterday, it gives 2.
  const bool boughtToday =
      offer->lastPurchasedDate >= DateUtil::ConvertDateTimeToUnixTimestamp(DateUtil::GetStartOfDayUTCWithDayOffSet(0));
  offer->purchasedQuantity = SaturatingAdd(boughtToday ? offer->purchasedQuantity : 0, purchaseQuantity);
  offer->lastPurchasedDate = DateUtil::GetCurrentUnixTimestamp();
}

int AccountCache::GetSequenceClaimByType(const std::string& type) {
  const auto wallet = GetAccountWallet();
  return wallet && wallet->AccountQuestClaim ? wallet->AccountQuestClaim->GetSequenceClaimByType(type) : 0;
}

void AccountCache::UpdateAccountQuestClaim(const std::string& questType) {
  const auto wallet = GetAccountWallet();
  // The claim record is created on the first claim; until then GetSequenceClaimByType answers 0.
  if (!wallet->AccountQuestClaim) wallet->AccountQuestClaim = MakeRef<AccountQuestClaimObj>();
  wallet->AccountQuestClaim->IncreaseSequenceClaimByType(questType);
}

}  // namespace wendle
