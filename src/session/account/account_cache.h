// The signed-in account with its profile icons, mail, shop purchases and quest claims.
#pragma once

#include <string>
#include <vector>

#include "base/ref.h"
#include "base/service.h"
#include "data/records/account/account_mail.h"
#include "data/records/account/account_stat.h"
#include "data/records/account/account_wallet.h"

namespace wendle {

class AccountCache : public Service<AccountCache> {
 public:
  // Absent before the first sign-in.
  static Ref<AccountWalletObj> GetAccountWallet() { return Instance().accountWallet_; }
  static void SetAccountWallet(Ref<AccountWalletObj> accountWallet);
  // Empty and absent when there is no account.
  static std::string GetAccountWalletId();
  static Ref<AccountStatObj> GetAccountStat();

  // What is left of today's allowance; 0 without an account.
  static int GetAvailableEnergy();
  static int GetAvailableExploreCount();

  static std::vector<Ref<AccountProfileIconObj>> GetAccountProfileIcons() { return Instance().accountProfileIconList_; }
  static void SetAccountProfileIconList(std::vector<Ref<AccountProfileIconObj>> accountProfileIcons);
  static bool HasProfileIcon(const std::string& profileIconId);
  static void UpdateObtainedProfileIcons(const std::vector<std::string>& obtainedProfileIconList);

  static void SetAccountMails(std::vector<Ref<AccountMailObj>> accountMails);
  static void MarkAccountMailCollected(const std::string& accountMailId);
  static void RemoveAccountMail(std::string accountMailId);

  static Ref<AccountOfferObj> FindAccountOffer(const std::string& id);
  // The count starts again with every UTC day.
  static void UpdateOfferPurchaseCount(const std::string& offerId, int purchaseQuantity);

  // Both throw for a text that names no quest type.
  static int GetSequenceClaimByType(const std::string& type);
  static void UpdateAccountQuestClaim(const std::string& questType);

 private:
  Ref<AccountWalletObj> accountWallet_;
  std::vector<Ref<AccountProfileIconObj>> accountProfileIconList_;
};

}  // namespace wendle
