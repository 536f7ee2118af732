// One message in the mailbox.
#pragma once

#include "base/ref.h"
#include "engine/nodes/component.h"

namespace wendle {

class Label;
class MailboxController;
class Picture;
struct AccountMailObj;

// BuildMailboxNode sets the part pointers and SetAccountMail the content; a row needs both, in
// that order.
class MailboxNodeController final : public Component {
 public:
  static constexpr float RewardNormalAlpha = 1;
  static constexpr float RewardCollectedAlpha = 0.25f;

  // One reward square. Gems and shards keep the picture they were built with, while the item cell
  // gets its own from the mail.
  struct RewardCell {
    Node* root = nullptr;
    Picture* image = nullptr;
    Label* amountText = nullptr;
  };

  Label* subjectText = nullptr;
  Label* bodyText = nullptr;
  Node* expiryRoot = nullptr;
  Label* expiryText = nullptr;
  RewardCell gemReward;
  RewardCell shardReward;
  RewardCell itemReward;
  Node* claimButtonRoot = nullptr;
  Node* removeButtonRoot = nullptr;

  void SetAccountMail(MailboxController& controller, Ref<AccountMailObj> mail);
  void CollectMail();
  void RemoveMail();

 private:
  void ShowState(const AccountMailObj& mail);
  void ShowRewards(const AccountMailObj& mail);
  void ShowItemReward(const AccountMailObj& mail);

  // Both get their values in SetAccountMail, and the click handlers depend on them.
  Handle<MailboxController> mailboxController_;
  Ref<AccountMailObj> accountMailRef_;
};

// Returns a row without a mail; the caller still has to call SetAccountMail.
MailboxNodeController& BuildMailboxNode(Node& parent);

}  // namespace wendle
