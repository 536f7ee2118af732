#include "uncertain_outcome.h"

#include "devserver/rules/inventory.h"
#include "screens/progress/gem_quests/event_quest_controller.h"

namespace wendle::uncertain {
namespace {

// The Gem Quests that the screen counts claimed are those that the server does.
void ExpectGemQuestsMatchServer(Game& game) {
  const auto& claimed = game.server.Account("adventurer").gemQuestsClaimed;
  const auto& screen = *Engine::Find<EventQuestController>();
  for (const CampaignQuestRef& quest : EventQuestController::GetQuestList()) {
    EXPECT_EQ(screen.IsClaimed(quest->id), std::ranges::count(claimed, quest->id) > 0) << quest->id;
  }
}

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
      {"claim-all-quests", "adventurer", Scope::Header | Scope::Items | Scope::Quests,
       [](TestServer& server) { server.Account("adventurer").AccountStat->dailyWildHuntWon = 3; },
       [](Game& game) { PressAndSettle(game, "Button_Quests"); }, [](Game& game) { game.Press("Button_ClaimAll"); },
       true},
      {"claim-all-season-quests", "veteran", Scope::Header | Scope::Items | Scope::Quests, Nothing,
       [](Game& game) { PressAndSettle(game, "Button_Season"); }, [](Game& game) { game.Press("Button_ClaimAll"); },
       true},
      // The first Gem Quest of the first day asks for a won wild hunt.
      {"quest/progression/claim", "adventurer", Scope::Header | Scope::Items | Scope::Quests, Nothing,
       [](Game& game) { PressAndSettle(game, "Button_GemQuests"); },
       [](Game& game) { game.Press("Button_Claim_Green"); }, true, ExpectGemQuestsMatchServer},
  };
  return changes;
}

}  // namespace

WENDLE_UNCERTAIN_OUTCOMES(MailAndQuests, MailAndQuestChanges);

}  // namespace wendle::uncertain
