/*
 * Lists the account's mail and sends the requests that collect, remove or claim it all. Rows and
 * claimable messages are both read from the session's cached account, so replies change that cache
 * first and the screen is refreshed from it afterwards. The claim-all button depends on the cache
 * and on its own request, and is therefore set again after each rebuild, on opening the panel and
 * when the request ends.
 */
#include "screens/progress/mailbox/mailbox_controller.h"

#include "base/lists.h"
#include "engine/ui/scroll_view.h"
#include "lobby/requests/server_action.h"
#include "screens/progress/mailbox/mail_rewards.h"
#include "screens/progress/mailbox/mailbox_node_controller.h"
#include "session/lobby_mutation_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

using Scope = LobbyUiScope;

constexpr Scope REWARDED_SCOPES =
    Scope::Header | Scope::Items | Scope::Shop | Scope::Forge | Scope::Profile | Scope::Mailbox;
constexpr auto NOTHING_TO_HAND_OUT = "2";
constexpr float CLAIM_ALL_BUSY_ALPHA = 0.95f;
constexpr float CLAIM_ALL_SPENT_ALPHA = 0.8f;

MailboxController::Mails CachedMails() { return ZiboSessionHelper::GetAccountWallet().OrEmpty().accountMails; }

// Whether the account was loaded anew after the server had paid out this message, so that it holds the reward already.
// A reload replaces the records, which tells it from a mere patch of the cache.
bool WasReloadedSincePaid(const Ref<AccountMailObj>& sent) {
  const Ref<AccountMailObj> cached = FindById(CachedMails(), sent->id);
  // The same record still in the cache means no reload, so the reward must be patched in. Another
  // record that is collected, or none at all, means that a reload has brought the reward. Another
  // record still uncollected was loaded before the payout and needs the patch as well.
  return cached != sent && (!cached || cached->collected);
}

Ref<GenericItemResponseData> RewardOf(const GenericItemResponse& reply) {
  // This result code is accepted as a success but carries no reward, so its data is ignored and
  // the popup stays closed.
  return reply.resultCode == NOTHING_TO_HAND_OUT ? nullptr : reply.data;
}

}  // namespace

void MailboxController::OnCreated() {
  // SetClaimAllState uses this target without a check, so it has to be prepared before the list is
  // first built or the panel shown.
  claimAllBusyTarget_ = LobbyBusyButtonUtility::Prepare(claimAllRoot, "Claiming...");
  claimAllBusyTarget_->busyAlpha = CLAIM_ALL_BUSY_ALPHA;
}

void MailboxController::Rebuild() { InitiateMailboxUIList(CachedMails()); }

void MailboxController::DisplayMailboxPanel() {
  lobby->RefreshIfDirty(Scope::Mailbox);
  LobbyUiTransitionUtility::Show(mailboxPanel);
  // Needed even after the refresh above, which may find nothing to do and so not rebuild the list.
  RefreshClaimAllState();
}

void MailboxController::CloseMailboxPanel() {
  PlayClick();
  HideMailboxPanel();
}

void MailboxController::HideMailboxPanel() { LobbyUiTransitionUtility::Hide(mailboxPanel); }

void MailboxController::InitiateMailboxUIList(const Mails& mails) {
  Node& rows = scrollView->Content();
  // The rows are built anew each time, so a row must not be kept across a rebuild.
  rows.DestroyChildren();
  for (const Ref<AccountMailObj>& mail : mails) {
    if (mail && mail->IsShown()) rows.Spawn(BuildMailboxNode).SetAccountMail(*this, mail);
  }
  // Counts rows and not messages: three messages that are all hidden still bring up the empty
  // note.
  emptyMailboxNode->SetActive(rows.ChildCount() == 0);
  RefreshClaimAllState();
}

MailboxController::Mails MailboxController::GetClaimableMails() {
  return Filtered(CachedMails(), [](const auto& mail) { return mail && mail->IsClaimable(); });
}

int MailboxController::GetUncollectedMailCount() { return static_cast<int>(GetClaimableMails().size()); }

// The callbacks hold their own reference to the message, so it outlives a list rebuilt while the
// request runs.
void MailboxController::CollectMail(const Ref<AccountMailObj>& mail, Handle<InlineBusyTarget> busyTarget) {
  if (!mail) return;
  ServerAction(*lobby, this, CollectMailRequestKey, &APIHelper::collectMailResponse)
      .Busy(busyTarget)
      .Call(APIHelper::CollectMail, ZiboSessionHelper::GetAccountWalletId(), mail->id)
      .Touches(
          REWARDED_SCOPES,
          [this](const Ref<GenericItemResponseData>& gained) { DisplayMailReward(*lobby->obtainedController, gained); })
      .Gives([mail] { return YieldOf(*mail); })
      .Then([mail](const auto& reply) {
        // Patching after a reload would add the same reward a second time.
        if (!WasReloadedSincePaid(mail)) LobbyMutationHelper::ApplyMailCollected(mail, reply.data);
      })
      .Refresh(REWARDED_SCOPES)
      .CloseKey()
      .Then([this](const auto& reply) { DisplayMailReward(*lobby->obtainedController, reply.data); })
      .Run();
}

// Removal pays nothing, so only the header and the mailbox are refreshed.
void MailboxController::RemoveMail(const Ref<AccountMailObj>& mail, Handle<InlineBusyTarget> busyTarget) {
  if (!mail) return;
  ServerAction(*lobby, this, RemoveMailRequestKey, &APIHelper::removeMailResponse)
      .Busy(busyTarget)
      .Call(APIHelper::RemoveMail, ZiboSessionHelper::GetAccountWalletId(), mail->id)
      .Touches(Scope::Header | Scope::Mailbox)
      .Then([mail] { LobbyMutationHelper::ApplyMailRemoved(mail); })
      .Refresh(Scope::Header | Scope::Mailbox)
      .Run();
}

void MailboxController::ClaimAllMail() {
  // Taken before the request is sent. If the cache is patched, exactly these messages are marked
  // as collected, and one that arrives in the meantime stays claimable.
  const Mails claimed = GetClaimableMails();
  // Nothing to claim means that the button is out of date, so it is corrected and no request is
  // sent.
  if (claimed.empty()) return RefreshClaimAllState();
  const std::string accountId = ZiboSessionHelper::GetAccountWalletId();
  if (accountId.empty()) return;

  const auto patchCacheInstead = [this, claimed](const GenericItemResponse& reply) {
    // The reward is applied before the messages are marked, and the refresh comes last so that the
    // screens read the finished cache.
    LobbyMutationHelper::ApplyGenericItemResponse(RewardOf(reply));
    LobbyMutationHelper::ApplyClaimableMailsCollected(claimed);
    lobby->RefreshUi(REWARDED_SCOPES);
  };
  ServerAction(*lobby, this, CollectAllMailRequestKey, &APIHelper::collectAllMailResponse)
      .Busy(claimAllBusyTarget_)
      .Call(APIHelper::CollectAllMail, accountId)
      .Touches(REWARDED_SCOPES,
               [this](const Ref<GenericItemResponseData>& gained) {
                 DisplayAllMailRewards(*lobby->obtainedController, gained);
               })
      .Gives([this] {
        Yield yield;
        // Dereferencing is allowed here because GetClaimableMails leaves out null records.
        for (const auto& mail : GetClaimableMails()) yield += YieldOf(*mail);
        return yield;
      })
      .AlsoAccept(NOTHING_TO_HAND_OUT)
      .ReloadAccount(patchCacheInstead)
      .CloseKey()
      .Show([this] { RefreshClaimAllState(); })
      .Then([this](const auto& reply) { DisplayAllMailRewards(*lobby->obtainedController, RewardOf(reply)); })
      .OnFailure([this] { RefreshClaimAllState(); })
      .Run();
}

void MailboxController::RefreshClaimAllState() { SetClaimAllState(GetUncollectedMailCount() > 0); }

// The button outlasts the last claimable message for as long as its own request does.
void MailboxController::SetClaimAllState(bool canClaim) {
  // While a request runs with nothing left to claim, the button stays visible, though its idle
  // state is already dimmed and closed to input. It does not hide by itself afterwards, so the
  // request's Show and OnFailure callbacks both come back here.
  claimAllRoot->SetActive(canClaim || claimAllBusyTarget_->IsBusy());
  claimAllBusyTarget_->SetIdleState({.alpha = canClaim ? 1 : CLAIM_ALL_SPENT_ALPHA,
                                     .interactable = canClaim,
                                     .blocksRaycasts = canClaim,
                                     .selectableInteractable = canClaim});
}

}  // namespace wendle
