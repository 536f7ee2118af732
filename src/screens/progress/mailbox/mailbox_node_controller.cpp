/*
 * Fills one message row from a mail record and passes the row's clicks on to the mailbox
 * controller. SetAccountMail stores the controller and the mail, then draws texts, buttons, expiry
 * and rewards from that mail. The click handlers work from the two stored references, so
 * SetAccountMail has to come before any click. The row sends no request itself; it hands over the
 * mail together with a busy target for the pressed button.
 */
#include "screens/progress/mailbox/mailbox_node_controller.h"

#include "base/date_util.h"
#include "base/format.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/account/account_mail.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "screens/progress/mailbox/mailbox_controller.h"
#include "session/resource_helper.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/theme/theme.h"

namespace wendle {
namespace {

void ShowAmount(const MailboxNodeController::RewardCell& cell, int amount) {
  cell.root->SetActive(amount > 0);
  cell.amountText->SetText(FormatCount(amount));
}

// The remaining time is worked out when the row is filled, so the text stands still until
// SetAccountMail runs again.
std::string DescribeExpiry(const AccountMailObj& mail) {
  return mail.IsShown() ? "Expires in " + DateUtil::GetDuration(DateUtil::TimeUntil(mail.expiryDate)) : "Expired";
}

}  // namespace

void MailboxNodeController::SetAccountMail(MailboxController& controller, Ref<AccountMailObj> mail) {
  mailboxController_ = controller;
  accountMailRef_ = mail;
  subjectText->SetText(mail->subject);
  // With sender "Ops" and body "Hi" the label reads "From: Ops", then "Hi" on the next line;
  // without a sender it is the body alone.
  bodyText->SetText(mail->sender.empty() ? mail->body : "From: " + mail->sender + "\n" + mail->body);
  ShowState(*mail);
  ShowRewards(*mail);
}

void MailboxNodeController::CollectMail() {
  PlayClick();
  mailboxController_->CollectMail(accountMailRef_, LobbyBusyButtonUtility::Prepare(claimButtonRoot, "Claiming..."));
}

void MailboxNodeController::RemoveMail() {
  PlayClick();
  mailboxController_->RemoveMail(accountMailRef_, LobbyBusyButtonUtility::Prepare(removeButtonRoot, "Removing..."));
}

void MailboxNodeController::ShowState(const AccountMailObj& mail) {
  claimButtonRoot->SetActive(mail.IsClaimable());
  // Removal is offered only once the mail is collected and still has active at 1. The expiry line
  // is the opposite case and goes away on collection.
  removeButtonRoot->SetActive(mail.collected && mail.active == 1);
  expiryRoot->SetActive(!mail.collected);
  expiryText->SetText(DescribeExpiry(mail));
}

void MailboxNodeController::ShowRewards(const AccountMailObj& mail) {
  ShowAmount(gemReward, mail.rewardGem);
  ShowAmount(shardReward, mail.rewardShard);
  ShowItemReward(mail);
  // The braces copy the cells, which is enough because a cell holds only pointers. Both alphas are
  // written, so a row that is filled again can return from faded to full.
  for (const RewardCell& cell : {gemReward, shardReward, itemReward}) {
    cell.root->GetOrAdd<FadeGroup>().alpha = mail.collected ? RewardCollectedAlpha : RewardNormalAlpha;
  }
}

// The first item that the catalogue knows stands for all of them.
void MailboxNodeController::ShowItemReward(const AccountMailObj& mail) {
  const std::vector<AccountMailRewardItemObj> rewards = mail.GetRewardItems();
  // Three rewards give " +2" after the quantity. The count includes rewards that the catalogue
  // does not know.
  const std::string others = rewards.size() > 1 ? Format(" +{0}", rewards.size() - 1) : "";
  for (const AccountMailRewardItemObj& reward : rewards) {
    const std::string name = reward.GetDisplayName();
    if (const auto item = name.empty() ? nullptr : ZiboDatabaseHelper::GetItemBaseByName(name)) {
      itemReward.image->SetPath(ResourceHelper::LoadItemSprite(item));
      itemReward.amountText->SetText(FormatCount(reward.GetQuantity()) + others);
      return itemReward.root->SetActive(true);
    }
  }
  // Reached when there are no rewards, or when none of them has a name that the catalogue can
  // resolve.
  itemReward.root->SetActive(false);
}

}  // namespace wendle
