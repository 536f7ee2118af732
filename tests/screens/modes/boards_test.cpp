#include "base/format.h"
#include "devserver/rules/arena.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "screens/modes/boards/arena_history_controller.h"
#include "support/game/game_test.h"
#include "widgets/theme/surfaces.h"

namespace wendle {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Boards : public GameTest {
 protected:
  devserver::Account& Veteran() { return game.server.Account("veteran"); }
  devserver::Account& Rival(int index) {
    for (const auto& account : game.server.Realm().state.accounts) {
      if (account->isRival && index-- == 0) return *account;
    }
    throw std::out_of_range("rival");
  }

  void OpenBoard(std::string_view button) {
    game.SignIn("veteran");
    PressAndSettle("Button_Leaderboard");
    PressAndSettle(button);
  }

  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }

  // Three battles: the veteran attacks and loses, attacks and wins, and defends and wins.
  void Fight() {
    devserver::Realm& realm = game.server.Realm();
    const auto match = [&](devserver::Account& attacker, devserver::Account& defender, bool attackerWon) {
      const devserver::ArenaMatch played{attacker, defender, realm.NewId("battle"), *attacker.DefaultTeam(),
                                         *defender.DefenceTeam()};
      devserver::OpenMatch(realm, played);
      devserver::CloseMatch(realm, played, attackerWon);
    };
    match(Veteran(), Rival(0), false);
    match(Veteran(), Rival(1), true);
    match(Rival(2), Veteran(), false);
  }

  // The three entries that `Fight` left, one for each battle.
  std::vector<std::string> Newest(std::string_view rows, std::string_view label) const {
    const std::vector<std::string> texts = Texts(rows, label);
    return {texts.end() - std::min<std::ptrdiff_t>(3, std::ssize(texts)), texts.end()};
  }

  std::vector<std::string> Texts(std::string_view rows, std::string_view label) const {
    std::vector<std::string> texts;
    for (const Node* row : game.FindAll(rows)) texts.push_back(row->FindDescendant(label)->Get<Label>()->Text());
    return texts;
  }
};

TEST_F(Boards, TheArenaBoardRanksEveryoneAndRepeatsThePlayersRow) {
  Veteran().ArenaProfile->arenaPoints = 999999;
  OpenBoard("ButtonArenaBoard");
  const std::vector<std::string> ranks = Texts("ArenaLeaderboardPanel/BoardRow", "Text_Rank");
  ASSERT_GT(ranks.size(), 10u);
  EXPECT_EQ(ranks.front(), "1");
  EXPECT_EQ(game.TextOf("ArenaLeaderboardPanel/SelfRow/Text_Rank"), "1");
  EXPECT_EQ(game.TextOf("ArenaLeaderboardPanel/SelfRow/Text_ArenaPoints"), "999,999");
  EXPECT_EQ(game.TextOf("ArenaLeaderboardPanel/SelfRow/Text_Nickname"), "Veteran");
  game.Screenshot("arena-leaderboard");
  game.Screenshot("arena-leaderboard-small", {1280, 720});

  PressAndSettle("ArenaLeaderboardPanel/Button_Close");
  EXPECT_FALSE(game.IsShown("ArenaLeaderboardPanel"));
}

TEST_F(Boards, APlayerOffTheBoardStandsUnrankedBelowIt) {
  Veteran().ArenaProfile->dojoPoints = 0;
  OpenBoard("ButtonDojoBoard");
  EXPECT_THAT(Texts("DojoLeaderboardPanel/BoardRow", "Text_Nickname"), testing::Not(Contains("Veteran")));
  EXPECT_EQ(game.TextOf("DojoLeaderboardPanel/SelfRow/Text_Rank"), "?");
  EXPECT_EQ(game.TextOf("DojoLeaderboardPanel/SelfRow/Text_DojoPoints"), "0");
  game.Screenshot("dojo-leaderboard");
}

TEST_F(Boards, TheAirdropBoardShowsEachShareAndThePrize) {
  Veteran().AccountStat->seasonValor = 321;
  Veteran().ArenaProfile->valorPoints = 0;
  OpenBoard("ButtonAirdropBoard");
  EXPECT_EQ(game.TextOf("AirdropLeaderboardPanel/Text_Summary"), "10,000");
  EXPECT_EQ(game.TextOf("AirdropLeaderboardPanel/SelfRow/Text_Valor"), "321");
  EXPECT_EQ(game.TextOf("AirdropLeaderboardPanel/SelfRow/Text_Rank"), "?");
  game.Screenshot("airdrop-leaderboard");
}

TEST_F(Boards, TheHistoryTellsWhoBeatWhomAndEndsAtTheNewest) {
  Fight();
  OpenBoard("ButtonArenaHistory");
  const std::string history = "ArenaHistoryPanel/ArenaHistoryRow";
  // Each change is the whole of its battle's, stake and result together, as its result showed it.
  EXPECT_THAT(Newest(history, "Text_Action"), ElementsAre("Defeated By", "Has Defeated", "Defeated By"));
  EXPECT_THAT(Newest(history, "Text_PointLoss"), ElementsAre("-10", "", ""));
  EXPECT_THAT(Newest(history, "Text_PointGain"), ElementsAre("", "+20", "+5"));
  // A gain stands where a loss does, just above the points.
  for (const Node* row : game.FindAll(history)) {
    const Node* gain = row->FindDescendant("Text_PointGain");
    const Node& change = gain->IsActiveSelf() ? *gain : *row->FindDescendant("Text_PointLoss");
    EXPECT_NEAR(change.WorldRect().min.y - row->FindDescendant("Final")->WorldRect().max.y, 4, 0.5f);
  }
  EXPECT_EQ(game.Find<ScrollView>("ArenaHistoryPanel/Entries").VerticalPosition(), 0);
  game.Screenshot("arena-history");
  game.Screenshot("arena-history-small", {1280, 720});
}

// A row is cut where it reaches over an edge of the view; at the list's end none is, whatever the window's size, the
// rows fill the view, and the list stays at its end as the window changes size.
TEST_F(Boards, TheHistoryOpensAtItsEndWithNoRowCut) {
  constexpr float LIST_PADDING = 14;
  game.SignIn("veteran");
  const auto expectEndWithoutCuts = [&] {
    EXPECT_EQ(game.Find<ScrollView>("ArenaHistoryPanel/Entries").VerticalPosition(), 0);
    const Rect view = game.Find("ArenaHistoryPanel/Entries/Viewport").WorldRect();
    int whole = 0;
    for (const Node* row : game.FindAll("ArenaHistoryPanel/ArenaHistoryRow")) {
      const Rect drawn = row->WorldRect();
      if (drawn.max.y <= view.min.y + 0.5f || drawn.min.y >= view.max.y - 0.5f) continue;
      EXPECT_TRUE(drawn.min.y >= view.min.y - 0.5f && drawn.max.y <= view.max.y + 0.5f)
          << "a row from " << drawn.min.y << " to " << drawn.max.y << " in a view from " << view.min.y << " to "
          << view.max.y;
      ++whole;
    }
    EXPECT_GE(whole, 2);
    // The rows fill their frame, the list's well: no more than its inset and the list's padding is left empty above or
    // below them.
    const float margin = SCROLL_LIST_INSET + LIST_PADDING;
    const Rect frame = game.Find("ArenaHistoryPanel/Entries").WorldRect();
    const std::vector<Node*> rows = game.FindAll("ArenaHistoryPanel/ArenaHistoryRow");
    ASSERT_FALSE(rows.empty());
    EXPECT_NEAR(rows.back()->WorldRect().min.y - frame.min.y, margin, 0.5f);
    const auto top = std::ranges::find_if(rows, [&](const Node* row) { return row->WorldRect().max.y < view.max.y; });
    ASSERT_NE(top, rows.end());
    EXPECT_LE(frame.max.y - (*top)->WorldRect().max.y, margin + 0.5f);
  };
  game.AtEverySize("arena-history-end", [&](PixelSize) {
    // From the second size on, closing the history leads back to the choice of boards.
    if (game.IsShown("ArenaHistoryPanel")) PressAndSettle("ArenaHistoryPanel/Button_Close");
    if (!game.IsShown("BoardChoicePopup")) PressAndSettle("Button_Leaderboard");
    PressAndSettle("ButtonArenaHistory");
    expectEndWithoutCuts();
  });
  for (const PixelSize size : Stage::PLAYED_SIZES) {
    SCOPED_TRACE(Format("resized to {0}x{1}", size.width, size.height));
    game.platform.window.size = size;
    game.Settle();
    expectEndWithoutCuts();
  }
}

TEST_F(Boards, TheSeededWorldFillsEachBoardAndTheVeteransHistoryToTheirLengths) {
  game.SignIn("veteran");
  struct Case {
    std::string_view button;
    std::string_view rows;
    std::size_t count;
  };
  for (const Case& c : {Case{"ButtonArenaBoard", "ArenaLeaderboardPanel/BoardRow", 50},
                        Case{"ButtonDojoBoard", "DojoLeaderboardPanel/BoardRow", 50},
                        Case{"ButtonAirdropBoard", "AirdropLeaderboardPanel/BoardRow", 200},
                        Case{"ButtonArenaHistory", "ArenaHistoryPanel/ArenaHistoryRow", 20}}) {
    SCOPED_TRACE(c.button);
    PressAndSettle("Button_Leaderboard");
    PressAndSettle(c.button);
    EXPECT_EQ(game.FindAll(c.rows).size(), c.count);
    const std::string_view panel = c.rows.substr(0, c.rows.find('/'));
    PressAndSettle(std::string(panel) + "/Button_Close");
    PressAndSettle("BoardChoicePopup/Button_Close");
  }
}

// A board is a window, and the mode menu a popup above the windows: the menu makes way for it, and comes back when
// the board closes. The same board opened from the lobby's choice of boards closes back to that choice. The menus'
// other windows come back to them in the same way.
TEST_F(Boards, AWindowOpenedFromAModeMenuComesOverItAndClosesBackToIt) {
  game.SignIn("veteran");
  struct Case {
    std::string_view entry;
    std::string_view menu;
    std::string_view button;
    std::string_view panel;
    std::string_view lobbyButton;  // in the lobby's choice of boards, for a board
  };
  for (const Case& c :
       {Case{"Button_Arena", "ArenaModeSelectPopup", "Button_ArenaBoard", "ArenaLeaderboardPanel", "ButtonArenaBoard"},
        Case{"Button_Arena", "ArenaModeSelectPopup", "Button_ArenaHistory", "ArenaHistoryPanel", "ButtonArenaHistory"},
        Case{"Button_Dojo", "DojoModeSelectPopup", "ButtonDojoBoard", "DojoLeaderboardPanel", "ButtonDojoBoard"},
        Case{"Button_Arena", "ArenaModeSelectPopup", "Button_Armory", "ArenaArmoryPanel", ""},
        Case{"Button_Dojo", "DojoModeSelectPopup", "ButtonChallengeDojo", "DojoChallengePanel", ""},
        Case{"Button_Dojo", "DojoModeSelectPopup", "ButtonManageDojo", "DojoManagePanel", ""}}) {
    SCOPED_TRACE(c.button);
    PressAndSettle(c.entry);
    PressAndSettle(c.button);
    EXPECT_FALSE(game.IsShown(c.menu));
    game.AtEverySize("board-from-menu-" + std::string(c.button),
                     [&](PixelSize) { EXPECT_TRUE(game.CanPress(std::string(c.panel) + "/Button_Close")); });
    PressAndSettle(std::string(c.panel) + "/Button_Close");
    EXPECT_TRUE(game.IsShown(c.menu));
    PressAndSettle(std::string(c.menu) + "/Button_Close");
    if (c.lobbyButton.empty()) continue;

    PressAndSettle("Button_Leaderboard");
    PressAndSettle(c.lobbyButton);
    PressAndSettle(std::string(c.panel) + "/Button_Close");
    EXPECT_FALSE(game.IsShown(c.menu));
    EXPECT_TRUE(game.IsShown("BoardChoicePopup"));
    PressAndSettle("BoardChoicePopup/Button_Close");
  }
}

// Every board of the lobby's choice of boards closes back to the choice, by its close button and by Escape alike, as a
// board opened from a mode menu closes back to that menu; the choice's own close then leads to the lobby.
TEST_F(Boards, EachBoardOfTheChoiceClosesBackToIt) {
  game.SignIn("veteran");
  struct Case {
    std::string_view button;
    std::string_view panel;
  };
  const auto close = [&](std::string_view panel, bool escape) {
    if (escape) {
      game.PressKey(Key::Escape);
      game.Settle();
    } else {
      PressAndSettle(std::string(panel) + "/Button_Close");
    }
  };
  for (const bool escape : {false, true}) {
    for (const Case& c :
         {Case{"ButtonWildHuntBoard", "WildHuntLeaderboardPanel"}, Case{"ButtonArenaBoard", "ArenaLeaderboardPanel"},
          Case{"ButtonDojoBoard", "DojoLeaderboardPanel"}, Case{"ButtonExploreBoard", "WildExploreLeaderboardPanel"},
          Case{"ButtonHunterBoard", "HunterLeaderboardPanel"}, Case{"ButtonAirdropBoard", "AirdropLeaderboardPanel"},
          Case{"ButtonArenaHistory", "ArenaHistoryPanel"}}) {
      SCOPED_TRACE(Format("{0} closed by {1}", c.panel, escape ? "Escape" : "its close button"));
      PressAndSettle("Button_Leaderboard");
      PressAndSettle(c.button);
      ASSERT_TRUE(game.IsShown(c.panel));
      EXPECT_FALSE(game.IsShown("BoardChoicePopup"));
      close(c.panel, escape);
      EXPECT_FALSE(game.IsShown(c.panel));
      EXPECT_TRUE(game.CanPress(std::string("BoardChoicePopup/") + std::string(c.button)));
      close("BoardChoicePopup", escape);
      EXPECT_FALSE(game.IsShown("BoardChoicePopup"));
      EXPECT_TRUE(game.CanPress("Button_Leaderboard"));
    }
  }
}

TEST_F(Boards, HistoryTimesReadInTwelveHours) {
  struct Case {
    std::int64_t utc;
    std::string_view shown;
  };
  // The tests run in UTC.
  for (const Case& c : {Case{1767222000000, "31/12/2025 11:00 PM"}, Case{1767225600000, "01/01/2026 12:00 AM"},
                        Case{1767268800000, "01/01/2026 12:00 PM"}, Case{1767229500000, "01/01/2026 1:05 AM"}}) {
    EXPECT_EQ(ArenaHistoryNodeController::FormatTimestamp(c.utc), c.shown);
  }
}

}  // namespace
}  // namespace wendle
