// The mailbox: lists the account's messages, and collects or removes them.
#pragma once

#include <string_view>
#include <vector>

#include "base/ref.h"
#include "engine/nodes/component.h"
#include "lobby/screens/lobby_screen.h"

namespace wendle {

class InlineBusyTarget;
class ScrollView;
class ZiboLobbyController;
struct AccountMailObj;

// It keeps no messages of its own: the list and the count come from the session cache.
class MailboxController final : public Component, public LobbyScreen {
 public:
  using Mails = std::vector<Ref<AccountMailObj>>;

  static constexpr std::string_view CollectMailRequestKey = "mailbox.collect";
  static constexpr std::string_view CollectAllMailRequestKey = "mailbox.collect-all";
  static constexpr std::string_view RemoveMailRequestKey = "mailbox.remove";

  ZiboLobbyController* lobby = nullptr;
  Node* mailboxPanel = nullptr;
  ScrollView* scrollView = nullptr;
  Node* emptyMailboxNode = nullptr;
  Node* claimAllRoot = nullptr;

  Node* Panel() const override { return mailboxPanel; }
  void Show() override { DisplayMailboxPanel(); }
  void Hide() override { HideMailboxPanel(); }
  void Rebuild() override;
  void Refresh() override { Rebuild(); }
  LobbyUiScope Draws() const override { return LobbyUiScope::Mailbox; }
  int PendingCount() const override { return GetUncollectedMailCount(); }

  void DisplayMailboxPanel();
  void CloseMailboxPanel();
  void HideMailboxPanel();

  void InitiateMailboxUIList(const Mails& mails);
  static Mails GetClaimableMails();
  static int GetUncollectedMailCount();

  void CollectMail(const Ref<AccountMailObj>& mail, Handle<InlineBusyTarget> busyTarget);
  void RemoveMail(const Ref<AccountMailObj>& mail, Handle<InlineBusyTarget> busyTarget);
  void ClaimAllMail();
  void RefreshClaimAllState();

 private:
  void OnCreated() override;

  void SetClaimAllState(bool canClaim);

  Handle<InlineBusyTarget> claimAllBusyTarget_;
};

// "MailboxPanel", with "Button_ClaimAll" and a "Mail" for each message.
MailboxController& BuildMailbox(ZiboLobbyController& lobby);

}  // namespace wendle
