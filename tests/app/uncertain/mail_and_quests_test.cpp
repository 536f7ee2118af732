#include "uncertain_outcome.h"

#include "devserver/rules/inventory.h"
#include "screens/progress/gem_quests/event_quest_controller.h"

namespace wendle::uncertain {
namespace {

// The reward shows once the server has paid the claim of quests of that kind, and only then.
std::function<void(Game&)> RewardShownWhenPaid(const char* username, const char* kind, int claimedBefore) {
  return [=](Game& game) {
    const int claimed = game.server.Account(username).AccountQuestClaim->GetSequenceClaimByType(kind);
    EXPECT_EQ(game.IsShown("ObtainedPopup"), claimed > claimedBefore);
  };
}

// Likewise for the Gem Quests, which the screen counts claimed as the server does.
void ExpectGemQuestsMatchServer(Game& game) {
  const auto& claimed = game.server.Account("adventurer").gemQuestsClaimed;
  const auto& screen = *Engine::Find<EventQuestController>();
  for (const CampaignQuestRef& quest : EventQuestController::GetQuestList()) {
    EXPECT_EQ(screen.IsClaimed(quest->id), std::ranges::count(claimed, quest->id) > 0) << quest->id;
  }
  EXPECT_EQ(game.IsShown("ObtainedPopup"), !claimed.empty());
}

// Two tiers of two lines are due, and one of each of two others: a second claim-all would claim the second tiers. One
// press claims one tier of each line, or nothing, and the popup shows what that claim paid: 10 gems for each of the
// three achievements, and the daily hunt's 500 shards and 50 season points.
Change ClaimAllQuestsOnce() {
  static constexpr const char* LINES[] = {"BlessingStreak", "PrimalChestOpened", "DailyWildHuntWon",
                                          "WildHuntStageCleared"};
  const auto prepare = [](TestServer& server) {
    AccountStatObj& stat = *server.Account("adventurer").AccountStat;
    stat.dailyWildHuntWon = 3;
    stat.blessingCount = 20;
    stat.primalChestOpened = 25;
  };
  const auto check = [](Game& game) {
    const AccountQuestClaimObj& claims = *game.server.Account("adventurer").AccountQuestClaim;
    const int claimed = claims.GetSequenceClaimByType(LINES[0]);
    EXPECT_LE(claimed, 1) << "One press claimed more than one tier";
    for (const char* line : LINES) EXPECT_EQ(claims.GetSequenceClaimByType(line), claimed) << line;
    EXPECT_EQ(game.IsShown("ObtainedPopup"), claimed == 1);
    if (claimed == 1) {
      EXPECT_EQ(RewardsShown(game), (std::vector<std::string>{"30", "500", "50"}));
    }
  };
  return {"claim-all-quests",
          "adventurer",
          Scope::Header | Scope::Items | Scope::Quests,
          prepare,
          [](Game& game) { PressAndSettle(game, "Button_Quests"); },
          [](Game& game) { game.Press("Button_ClaimAll"); },
          true,
          check,
          {},
          "QuestPanel"};
}

const std::vector<Change>& MailAndQuestChanges() {
  static const std::vector<Change> changes = {
      {"collect-mail",
       "adventurer",
       Scope::Header | Scope::Items | Scope::Mailbox,
       Nothing,
       [](Game& game) { PressAndSettle(game, "Button_Mail"); },
       [](Game& game) { game.Press("Button_Claim"); },
       false,
       {},
       {},
       "MailboxPanel"},
      {"remove-mail",
       "adventurer",
       Scope::Header | Scope::Mailbox,
       [](TestServer& server) {
         devserver::Account& account = server.Account("adventurer");
         devserver::SendMail(server.Realm(), account, {.subject = "Read"});
         account.accountMails.front()->collected = 1;
       },
       [](Game& game) { PressAndSettle(game, "Button_Mail"); },
       [](Game& game) { game.Press("Button_Remove"); },
       false,
       {},
       {},
       "MailboxPanel"},
      {"collect-all-mail",
       "adventurer",
       Scope::Header | Scope::Items | Scope::Mailbox,
       Nothing,
       [](Game& game) { PressAndSettle(game, "Button_Mail"); },
       [](Game& game) { game.Press("Button_ClaimAll"); },
       false,
       {},
       {},
       "MailboxPanel"},
      {"claim-quest",
       "adventurer",
       Scope::Header | Scope::Items | Scope::Quests,
       [](TestServer& server) { server.Account("adventurer").AccountStat->dailyWildHuntWon = 3; },
       [](Game& game) { PressAndSettle(game, "Button_Quests"); },
       [](Game& game) { game.Press("Quest/Button_Claim"); },
       true,
       RewardShownWhenPaid("adventurer", "DailyWildHuntWon", 0),
       {},
       "QuestPanel"},
      {"receive-blessing",
       "adventurer",
       Scope::Header | Scope::Items | Scope::Quests,
       Nothing,
       [](Game&) {},
       [](Game& game) { game.Press("Button_Pray"); },
       true,
       {},
       {},
       nullptr,
       "ObtainedPopup",
       // The popup shows the shards and the Honor Plates in their slots, and the button counts down to the next.
       "Rewards"},
      ClaimAllQuestsOnce(),
      {"claim-all-season-quests",
       "veteran",
       Scope::Header | Scope::Items | Scope::Quests,
       Nothing,
       [](Game& game) { PressAndSettle(game, "Button_Season"); },
       [](Game& game) { game.Press("Button_ClaimAll"); },
       true,
       RewardShownWhenPaid("veteran", "SeasonLevel", 40),
       {},
       "SeasonRewardPanel",
       nullptr,
       // The popup lists the steps' rewards in the order in which they were paid.
       "SeasonRewardPanel"},
      // The first Gem Quest of the first day asks for a won wild hunt.
      {"quest/progression/claim",
       "adventurer",
       Scope::Header | Scope::Items | Scope::Quests,
       Nothing,
       [](Game& game) { PressAndSettle(game, "Button_GemQuests"); },
       [](Game& game) { game.Press("Button_Claim_Green"); },
       true,
       ExpectGemQuestsMatchServer,
       {},
       "GemQuestPanel",
       nullptr,
       // The popup of a Gem Quest's reward names its bundle.
       "GemQuestPanel"},
  };
  return changes;
}

}  // namespace

WENDLE_UNCERTAIN_OUTCOMES(MailAndQuests, MailAndQuestChanges);
WENDLE_SETTLED_AS_ANSWERED(MailAndQuests, MailAndQuestChanges);

}  // namespace wendle::uncertain
