/*
 * Drives a leaderboard panel through its public calls and checks what the stage then shows. The
 * fixture puts a wallet with the id "me" into the session, Open builds and displays the panel, and
 * Self and Listed read the label texts of the own row and of the listed rows. Every load is
 * followed by a Settle before its result is read, so the checks see the panel after it has come to
 * rest.
 */
#include <gmock/gmock.h>

#include "data/records/account/account_wallet.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "widget_stage.h"
#include "widgets/boards/board_panel.h"

namespace wendle {
namespace {

class Boards : public WidgetTest {
 protected:
  Boards() {
    AddBackdrop(stage.Root(), "Backdrops/Lobby");
    auto wallet = MakeRef<AccountWalletObj>();
    wallet->id = "me";
    ZiboSessionHelper::SetAccountWallet(wallet);
  }

  BoardPanel& Open() {
    BoardPanel& panel = BuildBoardPanel(
        stage.Root(),
        {.name = "PointsBoardPanel", .title = "Points", .columns = {{"Text_Points", "Points", 220, "Icons/Medal1"}}});
    panel.DisplayLeaderboard();
    stage.Settle();
    return panel;
  }

  std::string Self(std::string_view label) const {
    return stage.Find("SelfRow").FindDescendant(label)->Get<Label>()->Text();
  }
  // Texts come in the order in which the stage finds the rows, which the tests compare with the
  // order of the entries loaded. Every row must hold the label, as the lookup's result is used
  // unchecked.
  std::vector<std::string> Listed(std::string_view label) const {
    std::vector<std::string> texts;
    for (const Node* row : stage.FindAll("Rows/BoardRow"))
      texts.push_back(row->FindDescendant(label)->Get<Label>()->Text());
    return texts;
  }
};

// "me" is listed with rank 7 and 400 points, so the own row shows those and not the "0" of the
// unlisted entry, which counts only once the list is empty. Rank 0 is written as "?".
TEST_F(Boards, TheOwnRowRepeatsTheListedOneOrStandsUnranked) {
  BoardPanel& panel = Open();
  const BoardEntry unlisted{.id = "me", .nickname = "Rowan", .values = {"0"}};
  panel.LoadLeaderboard(
      {{"a", 1, "<b>Ash</b>", "", {"900"}}, {"me", 7, "Rowan", "", {"400"}}, {"z", 0, "Zed", "", {"1"}}}, unlisted);
  stage.Settle();
  EXPECT_THAT(Listed("Text_Rank"), testing::ElementsAre("1", "7", "?"));
  EXPECT_THAT(Listed("Text_Nickname"), testing::ElementsAre("<b>Ash</b>", "Rowan", "Zed"));
  EXPECT_EQ(Self("Text_Rank"), "7");
  EXPECT_EQ(Self("Text_Points"), "400");
  stage.Screenshot("board-ranked");

  panel.LoadLeaderboard({}, unlisted);
  stage.Settle();
  EXPECT_TRUE(stage.FindAll("Rows/BoardRow").empty());
  EXPECT_EQ(Self("Text_Rank"), "?");
  EXPECT_EQ(Self("Text_Points"), "0");
  EXPECT_TRUE(stage.ShowsText("No one is ranked yet"));
  stage.Screenshot("board-empty");
}

TEST_F(Boards, LoadingHidesTheContentUntilTheNextLoad) {
  BoardPanel& panel = Open();
  panel.LoadLeaderboard({{"a", 1, "Ash", "", {"900"}}}, {});
  panel.SetLoading(true);
  stage.Settle();
  EXPECT_FALSE(stage.IsShown("Rows/BoardRow"));
  EXPECT_FALSE(stage.IsShown("SelfRow"));
  EXPECT_FALSE(stage.ShowsText("No one is ranked yet"));
  stage.Screenshot("board-loading");

  panel.SetLoading(false);
  // A load replaces the rows instead of adding to them, so Ash must be gone. The own row is shown
  // even though the player is not listed and the entry passed for them is empty.
  panel.LoadLeaderboard({{"b", 2, "Birch", "", {"5"}}}, {});
  stage.Settle();
  EXPECT_THAT(Listed("Text_Nickname"), testing::ElementsAre("Birch"));
  EXPECT_TRUE(stage.IsShown("SelfRow"));

  stage.Press("PointsBoardPanel/Button_Close");
  stage.Settle();
  EXPECT_FALSE(stage.IsShown("PointsBoardPanel"));
}

}  // namespace
}  // namespace wendle
