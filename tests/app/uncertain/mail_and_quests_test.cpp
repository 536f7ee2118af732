#include "uncertain_outcome.h"

#include "devserver/rules/inventory.h"

namespace wendle::uncertain {
namespace {

const std::vector<Change>& MailAndQuestChanges() {
  static const std::vector<Change> changes = {
      {"collect-mail", "adventurer", Scope::Header | Scope::Items | Scope::Mailbox, Nothing,
       [](Game& game) { PressAndSettle(game, "Button_Mail"); }, [](Game& game) { game.Press("Button_Claim"); }},
      {"remove-mail", "adventurer", Scope::Header | Scope::Mailbox,
       [](TestServer& server) {
         devserver::Account& account = server.Account("adventurer");
         devserver::SendMail(server.Realm(), account, {.subject = "Read"});
         account.accountMails.front()->collected = 1;
       },
       [](Game& game) { PressAndSettle(game, "Button_Mail"); }, [](Game& game) { game.Press("Button_Remove"); }},
      {"collect-all-mail", "adventurer", Scope::Header | Scope::Items | Scope::Mailbox, Nothing,
       [](Game& game) { PressAndSettle(game, "Button_Mail"); }, [](Game& game) { game.Press("Button_ClaimAll"); }},
      {"claim-quest", "adventurer", Scope::Header | Scope::Items | Scope::Quests,
       [](TestServer& server) { server.Account("adventurer").AccountStat->dailyWildHuntWon = 3; },
       [](Game& game) { PressAndSettle(game, "Button_Quests"); }, [](Game& game) { game.Press("Quest/Button_Claim"); }},
      {"receive-blessing", "adventurer", Scope::Header | Scope::Items | Scope::Quests, Nothing, [](Game&) {},
       [](Game& game) { game.Press("Button_Pray"); }},
  };
  return changes;
}

}  // namespace

WENDLE_UNCERTAIN_OUTCOMES(MailAndQuests, MailAndQuestChanges);

}  // namespace wendle::uncertain
