// The mailbox.
#include "devserver/endpoints/routes.h"
#include "devserver/rules/inventory.h"

namespace wendle::devserver {
namespace {

// The expiry date itself is already too late, since the comparison is strict.
bool IsClaimable(const Realm& realm, const AccountMailObj& mail) {
  return mail.active == 1 && mail.collected == 0 && realm.Now() < mail.expiryDate;
}

// Searches only the caller's own mailbox, so the id of another account's message is answered as
// gone.
Ref<AccountMailObj> NamedMail(const Call& call, const Account& account) {
  return Required(FindById(account.accountMails, call.request.Query("accountMailId")), "That message is gone.");
}

// Does not test the message itself: both callers check IsClaimable first, and the collected mark
// set here makes that check fail the next time.
void Open(AccountMailObj& mail, Grant& grant) {
  mail.collected = 1;
  grant.Shards(mail.rewardShard);
  grant.Gems(mail.rewardGem);
  for (const auto& item : mail.GetRewardItems()) grant.ItemNamed(item.GetDisplayName(), item.GetQuantity());
}

Response CollectMail(Call& call) {
  Account& account = call.CallerIn("id");
  const auto mail = NamedMail(call, account);
  Require(IsClaimable(call.Realm(), *mail), "That message has been collected or has expired.");
  Grant grant(call.Realm(), account);
  Open(*mail, grant);
  return SuccessWith(grant.Receipt());
}

// Picks the claimable messages first, then opens them all into one grant, so the reply is a single
// receipt for the lot.
Response CollectAllMail(Call& call) {
  Account& account = call.CallerIn("id");
  const auto mails = Filtered(account.accountMails, [&](const auto& mail) { return IsClaimable(call.Realm(), *mail); });
  Require(!mails.empty(), "There is nothing to collect.", NOTHING_FOUND);
  Grant grant(call.Realm(), account);
  for (const auto& mail : mails) Open(*mail, grant);
  return SuccessWith(grant.Receipt());
}

Response RemoveMail(Call& call) {
  Account& account = call.CallerIn("id");
  const auto mail = NamedMail(call, account);
  // A message with rewards can be removed only once they are collected or can no longer be
  // claimed; one without rewards can go at any time.
  const bool hasRewards = mail->rewardShard > 0 || mail->rewardGem > 0 || !mail->GetRewardItems().empty();
  Require(!hasRewards || !IsClaimable(call.Realm(), *mail), "Collect the rewards first.");
  std::erase(account.accountMails, mail);
  return Success();
}

}  // namespace

Routes MailRoutes() {
  return {
      {Method::Get, "collect-mail", CollectMail},
      {Method::Get, "collect-all-mail", CollectAllMail},
      {Method::Get, "remove-mail", RemoveMail},
  };
}

}  // namespace wendle::devserver
