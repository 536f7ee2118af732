// After an outcome left uncertain, the reward popup credits the press with what it gave, though the account gained
// more from elsewhere meanwhile; a refusal that was not that of a repeat shows in the server's words, with no gain.
#include "devserver/rules/inventory.h"
#include "uncertain_outcome.h"

namespace wendle::uncertain {
namespace {

constexpr auto QUEST_REFUSAL = "That quest has been claimed, or its turn has not come.";

struct Meanwhile {
  const char* name;
  const char* username;
  std::function<void(TestServer&)> prepare;
  std::function<void(Game&)> open;
  const char* endpoint;
  bool refused;  // the first try never arrives, and the next is refused; otherwise the first try's reply is lost
  int shardsMeanwhile;
  std::function<void(Game&)> press;
  std::vector<std::string> shown;  // what the popup lists; nothing for the refusal
};

void PrintTo(const Meanwhile& tried, std::ostream* out) { *out << tried.name; }

// Of every account's two letters: 20 gems and 2000 shards, and 5 honor plates. The popup lists gems, items, shards;
// for one letter, its shards before its gems.
const std::vector<Meanwhile>& Cases() {
  const auto openMail = [](Game& game) { PressAndSettle(game, "Button_Mail"); };
  const auto openQuests = [](Game& game) { PressAndSettle(game, "Button_Quests"); };
  // The daily hunt pays 500 shards and 50 season points.
  const auto huntWon = [](TestServer& server) { server.Account("adventurer").AccountStat->dailyWildHuntWon = 3; };
  const auto claimQuest = [](Game& game) { game.Press("Quest/Button_Claim"); };
  static const std::vector<Meanwhile> cases = {
      {"QuestClaim", "adventurer", huntWon, openQuests, "claim-quest", false, 3000, claimQuest, {"500", "50"}},
      // Only gems come meanwhile, which the quest does not give.
      {"RefusedQuestClaim", "adventurer", huntWon, openQuests, "claim-quest", true, 0, claimQuest, {}},
      {"Letter",
       "adventurer",
       Nothing,
       openMail,
       "collect-mail",
       false,
       3000,
       [](Game& game) { game.Press("Button_Claim"); },
       {"2,000", "20"}},
      {"AllLetters",
       "adventurer",
       Nothing,
       openMail,
       "collect-all-mail",
       false,
       3000,
       [](Game& game) { game.Press("Button_ClaimAll"); },
       {"20", "5", "2,000"}},
      // Many lines that give one kind add up: eight more letters of 3 honor plates each.
      {"TenLetters",
       "adventurer",
       [](TestServer& server) {
         for (int letter = 0; letter < 8; ++letter) {
           devserver::SendMail(server.Realm(), server.Account("adventurer"),
                               {.subject = "Plates", .rewardItems = {{"Honor Plate", 3}}});
         }
       },
       openMail,
       "collect-all-mail",
       false,
       0,
       [](Game& game) { game.Press("Button_ClaimAll"); },
       {"20", "29", "2,000"}},
      // The veteran's premium steps from 34 to 42 fall due too, which give their Prime Crystal, Spirit Stone and Mana
      // Chest twice.
      {"SeasonClaimAll",
       "veteran",
       [](TestServer& server) { server.Account("veteran").AccountQuestClaim->PremiumSeasonLevel = 33; },
       [](Game& game) { PressAndSettle(game, "Button_Season"); },
       "claim-all-season-quests",
       false,
       0,
       [](Game& game) { game.Press("Button_ClaimAll"); },
       {"20", "2", "2", "2", "20", "2,000", "25"}},
  };
  return cases;
}

class GainsOfThePress : public GameTest, public testing::WithParamInterface<Meanwhile> {};

TEST_P(GainsOfThePress, AreWhatThePressGave) {
  const Meanwhile& tried = GetParam();
  tried.prepare(game.server);
  game.SignIn(tried.username);
  tried.open(game);
  // Bought on another device, unknown to this one.
  devserver::Account& account = game.server.Account(tried.username);
  account.gemAmount += 1000;
  account.shardAmount += tried.shardsMeanwhile;
  if (tried.refused) {
    game.server.Disconnect(tried.endpoint, 1);
    game.server.Refuse(tried.endpoint, QUEST_REFUSAL);
  } else {
    game.server.DropReply(tried.endpoint, 1);
  }
  tried.press(game);
  game.Advance(20);
  game.server.Heal();
  game.Settle();

  if (tried.refused) {
    EXPECT_FALSE(game.IsShown("ObtainedPopup"));
    ASSERT_TRUE(game.IsShown("ErrorPanel"));
    EXPECT_EQ(game.TextOf("ErrorPanel/Error_Message"), QUEST_REFUSAL);
    return;
  }
  EXPECT_FALSE(game.IsShown("ErrorPanel")) << game.TextOf("ErrorPanel/Error_Message");
  ASSERT_TRUE(game.IsShown("ObtainedPopup"));
  EXPECT_EQ(RewardsShown(game), tried.shown);
  game.Screenshot(std::string("gains-") + tried.name);
}

INSTANTIATE_TEST_SUITE_P(Meanwhile, GainsOfThePress, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Meanwhile>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wendle::uncertain
