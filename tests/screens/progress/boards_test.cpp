/*
 * Opens the leaderboards and compares their rows, and the player's own row beneath them, with what
 * the server or a handmade list supplies. Some tests go the whole way through the lobby's buttons
 * to the development server, whose realm Crowd can fill before the sign-in. Others hand records
 * built by Read straight to a board's controller, which allows ranks, rewards and names that the
 * server's world need not contain. The own row has two sources: the record in the list that bears
 * the player's id or, failing that, the session, in which case its rank is a question mark.
 */
#include "base/format.h"
#include "base/record_json.h"
#include "data/records/replies/leaderboard_replies.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "screens/progress/boards/progress_boards.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

class Boards : public GameTest {
 protected:
  // Sixty more players, each a copy of a rival with a score of its own.
  void Crowd() {
    devserver::Realm& realm = game.server.Realm();
    const Ref<devserver::Account> model = FindBy(realm.state.accounts, &devserver::Account::isRival, true);
    for (int number = 1; number <= 60; ++number) {
      // The trip through JSON gives each player an account object of its own; pushing the model
      // itself would make sixty entries of one account.
      auto player = FromJson<Ref<devserver::Account>>(ToJson(*model));
      player->id = "crowd-" + std::to_string(number);
      player->nickname = "Crowd " + std::to_string(number);
      // Scores rise with the number, so player 60 leads with stage 1060 and 1,000,060 hunter
      // points. Other scores remain those of the rival.
      player->AccountStat->latestStageCleared = 1000 + number;
      player->ArenaProfile->hunterPoints = 1'000'000 + number;
      realm.state.accounts.push_back(player);
    }
  }

  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }

  // Collects one label from each matching row, from the top down. Each of those rows must contain
  // a label of that name.
  std::vector<std::string> Texts(std::string_view rows, std::string_view label) const {
    std::vector<std::string> texts;
    for (const Node* row : game.FindAll(rows)) texts.push_back(row->FindDescendant(label)->Get<Label>()->Text());
    return texts;
  }

  template <class Row>
  static Ref<Row> Read(const std::string& json) {
    return FromJson<Ref<Row>>(Json::Parse(json));
  }
  static std::string WalletId() { return ZiboSessionHelper::GetAccountWalletId(); }
};

TEST_F(Boards, TheStageBoardListsTheServersRowsAndThePlayersOwn) {
  Crowd();
  game.SignIn("veteran");
  PressAndSettle("Button_Leaderboard");
  PressAndSettle("ButtonWildHuntBoard");
  const auto stages = Texts("WildHuntLeaderboardPanel/BoardRow", "Text_LatestStage");
  ASSERT_EQ(stages.size(), 50U);
  EXPECT_EQ(stages.front(), "Stage 1060");
  // Sixty players stand above the veteran's stage 500 and the board lists 50, so the own row gets
  // no rank and takes its values from the session.
  EXPECT_EQ(game.TextOf("WildHuntLeaderboardPanel/SelfRow/Text_Rank"), "?");
  EXPECT_EQ(game.TextOf("WildHuntLeaderboardPanel/SelfRow/Text_LatestStage"), "Stage 500");
  EXPECT_EQ(game.TextOf("WildHuntLeaderboardPanel/SelfRow/Text_Nickname"), "Veteran");
  EXPECT_EQ(game.Find<Picture>("WildHuntLeaderboardPanel/SelfRow/Image_Profile").Path(),
            ResourceHelper::LoadProfileIconSprite("Crown"));
  game.Screenshot("wild-hunt-leaderboard");
  game.Screenshot("wild-hunt-leaderboard-small", {1280, 720});

  // Closing the board leads back to the choice of boards.
  PressAndSettle("WildHuntLeaderboardPanel/Button_Close");
  PressAndSettle("ButtonExploreBoard");
  // Crowd gives no explore points of its own, so on this board the veteran does have a rank.
  EXPECT_NE(game.TextOf("WildExploreLeaderboardPanel/SelfRow/Text_Rank"), "?");
  game.Screenshot("explore-leaderboard");
}

TEST_F(Boards, TheHunterBoardStopsAtFiftyWhileTheOwnRowKeepsItsRank) {
  Crowd();
  game.SignIn("veteran");
  PressAndSettle("Button_Leaderboard");
  PressAndSettle("ButtonHunterBoard");
  EXPECT_EQ(Texts("HunterLeaderboardPanel/BoardRow", "Text_HunterPoints").front(), "1,000,060");
  game.Screenshot("hunter-leaderboard");

  std::vector<Ref<HunterLeaderboardNodeObj>> rows;
  // One row more than the board lists, and only the last bears the player's id. Points fall from
  // 5900 at rank 1 to 900 at rank 51.
  for (int rank = 1; rank <= 51; ++rank) {
    rows.push_back(Read<HunterLeaderboardNodeObj>(
        Format(R"({{"id": "{0}", "rank": {1}, "nickname": "<b>{1}</b>", "hunterPoints": {2}}})",
               rank == 51 ? WalletId() : "other", rank, 100 * (60 - rank))));
  }
  Engine::Find<HunterLeaderboardController>()->LoadLeaderboard(rows);
  game.Settle();
  EXPECT_EQ(game.FindAll("HunterLeaderboardPanel/BoardRow").size(), 50U);
  // Row 51 is cut from the list but still supplies the own row, so the search for the player has
  // to cover all the rows received.
  EXPECT_EQ(game.TextOf("HunterLeaderboardPanel/SelfRow/Text_Rank"), "51");
  // The tags in a nickname are shown as plain characters, not applied as styling.
  EXPECT_EQ(game.TextOf("HunterLeaderboardPanel/SelfRow/Text_Nickname"), "<b>51</b>");
  // The record names no profile picture, so the image is hidden.
  EXPECT_FALSE(game.IsShown("HunterLeaderboardPanel/SelfRow/Image_Profile"));
}

TEST_F(Boards, TheValorBoardShowsTheFirstPoolAndEachPlayersRewards) {
  game.SignIn("veteran");
  auto& valor = *Engine::Find<ValorLeaderboardController>();
  valor.DisplayLeaderboard();
  // The first name is longer than its column.
  const auto row = [](int rank, float pool, int items, int gems, float reward = 12.5f) {
    return Read<ValorLeaderboardNodeObj>(Format(
        R"({{"id": "p{0}", "rank": {0}, "nickname": "{4}", "valorPoints": 10, "reward": {5}, "totalReward": {1},
             "itemKey": "Shard", "itemQuantity": {2}, "gemReward": {3}}})",
        rank, pool, items, gems, rank == 1 ? "Bartholomew of the Windswept Marshes" : Format("Rider {0}", rank),
        reward));
  };
  // Shares of a pool are floats whose last digits are noise: seven significant digits are shown at most, and the whole
  // part in thousands, as every count.
  valor.LoadLeaderboard({row(1, 0, 3, 0), row(2, 0, 0, 5), row(3, 1234.5678f, 1, 1, 1.0f / 3), row(4, 80, 1, 1, 300)});
  game.Settle();
  // The summary takes the first pool that is not zero: rows 1 and 2 have none, row 3 has
  // 1234.5678, and the 80 of row 4 is passed over. Seven digits of it make 1,234.568.
  EXPECT_EQ(game.TextOf("ValorLeaderboardPanel/Text_Summary"), "1,234.568");
  const std::vector<Node*> rows = game.FindAll("ValorLeaderboardPanel/BoardRow");
  const Node& second = *rows.at(1);
  // Row 2 has an item quantity of 0 and 5 gems, so its item part is hidden and its gem part shown.
  EXPECT_FALSE(second.FindDescendant("Text_ItemReward", Search::ActiveOnly));
  EXPECT_EQ(second.FindDescendant("Text_GemReward", Search::ActiveOnly)->Get<Label>()->Text(), "5");
  EXPECT_EQ(second.FindDescendant("Text_Reward")->Get<Label>()->Text(), "12.5");
  EXPECT_EQ(rows.at(2)->FindDescendant("Text_Reward")->Get<Label>()->Text(), "0.3333333");
  EXPECT_EQ(rows.at(3)->FindDescendant("Text_Reward")->Get<Label>()->Text(), "300");
  game.Screenshot("valor-leaderboard");

  valor.LoadLeaderboard({row(1, 0, 0, 0)});
  // A list without any pool leaves the earlier summary standing.
  EXPECT_EQ(game.TextOf("ValorLeaderboardPanel/Text_Summary"), "1,234.568");
  // An empty list still has to fill the own row, with the season's valor from the session.
  valor.LoadLeaderboard({});
  game.Settle();
  EXPECT_EQ(game.TextOf("ValorLeaderboardPanel/SelfRow/Text_Rank"), "?");
  EXPECT_EQ(game.TextOf("ValorLeaderboardPanel/SelfRow/Text_Valor"),
            FormatCount(ZiboSessionHelper::GetAccountStat()->seasonValor));
}

// The world alone, without a crowd: every board lists as many as the client asks for, and the adventurer stands below
// them all, unranked, with its own picture and what its account counts.
TEST_F(Boards, TheWorldFillsEveryBoard) {
  game.SignIn("adventurer");
  // Each entry holds the buttons to press in order, the panel they open, its number of rows, the
  // label with the score and the adventurer's own score.
  const struct {
    std::vector<std::string_view> buttons;
    std::string panel;
    size_t rows;
    std::string points, ownPoints;
  } boards[] = {
      {{"Button_Leaderboard", "ButtonWildHuntBoard"}, "WildHuntLeaderboardPanel", 50, "Text_LatestStage", "Stage 12"},
      {{"Button_Leaderboard", "ButtonExploreBoard"}, "WildExploreLeaderboardPanel", 50, "Text_ExplorePoints", "138"},
      {{"Button_Leaderboard", "ButtonHunterBoard"}, "HunterLeaderboardPanel", 50, "Text_HunterPoints", "102"},
      {{"Button_ValorBoard"}, "ValorLeaderboardPanel", 100, "Text_Valor", "18"}};
  for (const auto& board : boards) {
    SCOPED_TRACE(board.panel);
    for (const std::string_view button : board.buttons) {
      // Taken before the second button is pressed, while the choice of boards is still on the
      // screen.
      if (button.starts_with("ButtonWildHunt")) game.Screenshot("leaderboard-choice");
      PressAndSettle(button);
    }
    EXPECT_EQ(game.FindAll(board.panel + "/BoardRow").size(), board.rows);
    EXPECT_EQ(game.TextOf(board.panel + "/SelfRow/Text_Rank"), "?");
    EXPECT_EQ(game.TextOf(board.panel + "/SelfRow/" + board.points), board.ownPoints);
    EXPECT_EQ(game.Find<Picture>(board.panel + "/SelfRow/Image_Profile").Path(),
              ResourceHelper::LoadProfileIconSprite("Ember"));
    // The own row and the captions stand in the columns of the rows above them.
    const Rect name = game.Find(board.panel + "/BoardRow/Text_Nickname").WorldRect();
    const Rect points = game.Find(board.panel + "/BoardRow/" + board.points).WorldRect();
    // Names are compared by their left edges and scores by their right edges, with half a unit
    // allowed for rounding.
    EXPECT_NEAR(game.Find(board.panel + "/SelfRow/Text_Nickname").WorldRect().min.x, name.min.x, 0.5f);
    EXPECT_NEAR(game.Find(board.panel + "/SelfRow/" + board.points).WorldRect().max.x, points.max.x, 0.5f);
    EXPECT_NEAR(game.Find(board.panel + "/Captions/Caption").WorldRect().max.x, points.max.x, 0.5f);
    if (board.panel == "WildExploreLeaderboardPanel") game.Screenshot("explore-leaderboard-world");
    PressAndSettle(board.panel + "/Button_Close");
    // A board of the choice of boards closes back to it.
    if (board.buttons.front() == "Button_Leaderboard") PressAndSettle("BoardChoicePopup/Button_Close");
  }
}

TEST_F(Boards, AHunterBoardThatCannotBeReadStaysEmptyWithTheOwnRow) {
  game.SignIn("adventurer");
  game.server.Refuse("get-hunter-leaderboard", "Closed");
  PressAndSettle("Button_Leaderboard");
  // Held only after the choice of boards has opened, so that the hunter board can be caught while
  // it is loading. The refusal arrives on release.
  game.server.HoldReplies();
  PressAndSettle("ButtonHunterBoard");
  game.Screenshot("hunter-leaderboard-loading");
  game.server.Release();
  game.Settle();
  EXPECT_TRUE(game.IsShown("HunterLeaderboardPanel"));
  EXPECT_FALSE(game.IsShown("HunterLeaderboardPanel/BoardRow"));
  // The refused request brought no rows, so these points come from the session.
  EXPECT_EQ(game.TextOf("HunterLeaderboardPanel/SelfRow/Text_HunterPoints"), "102");
  game.Screenshot("hunter-leaderboard-empty");
}

}  // namespace
}  // namespace wendle
