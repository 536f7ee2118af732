/*
 * Checks the news board from two sides: by pressing its buttons through the game harness, and by
 * handing lists straight to its controller. Both end in one value of the session, the highest news
 * sequence seen so far, which decides whether anything is unread and whether the lobby button
 * wears a badge. The tests sign in first, since the controller is looked up at that point.
 */
#include "data/catalogue/content_records.h"
#include "engine/ui/button.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/progress/news/notice_board_controller.h"
#include "session/zibo_session_helper.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

// The world has three entries, sequences 1 to 3; only the first has a link.
class News : public GameTest {
 protected:
  void SignIn() {
    game.SignIn("adventurer");
    board_ = Engine::Find<NoticeBoardController>();
  }

  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }

  static Ref<const NewsEntryObj> Entry(int sequence, std::string link = {}) {
    return MakeRef<const NewsEntryObj>(
        NewsEntryObj{.newsDesc = "News " + std::to_string(sequence), .linkUrl = std::move(link), .sequence = sequence});
  }
  bool CanPress(std::string_view button) const { return game.Find<Button>(button).IsInteractable(); }
  std::vector<std::string>& Opened() { return game.platform.addressOpener.opened; }

  // Null until SignIn() has run.
  NoticeBoardController* board_ = nullptr;
};

TEST_F(News, PagesThroughTheEntriesAndMarksWhatWasSeen) {
  SignIn();
  EXPECT_TRUE(game.IsShown("Button_News/Badge"));
  PressAndSettle("Button_News");
  EXPECT_EQ(game.TextOf("Text_NewsCount"), "[1/3]");
  EXPECT_THAT(game.TextOf("Text_Date"), testing::StartsWith("Date: "));
  EXPECT_FALSE(CanPress("Button_Prev"));
  // Opening the board already counts entry 1 as seen; 2 and 3 are still unread, so the badge
  // stays.
  EXPECT_EQ(ZiboSessionHelper::GetNewsSequence(), 1);
  EXPECT_TRUE(game.IsShown("Button_News/Badge"));
  game.Screenshot("news");

  PressAndSettle("Button_Link");
  EXPECT_EQ(Opened(), std::vector<std::string>{"https://wendle.example/season"});
  // Taken while the link button still shows. Entry 2 has no link and hides that button, which must
  // not shift this one.
  const Rect next = game.Find("Button_Next").WorldRect();
  PressAndSettle("Button_Next");
  EXPECT_FALSE(game.IsShown("Button_Link"));
  EXPECT_FLOAT_EQ(game.Find("Button_Next").WorldRect().min.x, next.min.x);  // Still under the pointer.
  PressAndSettle("Button_Next");
  EXPECT_EQ(game.TextOf("Text_NewsCount"), "[3/3]");
  EXPECT_FALSE(CanPress("Button_Next"));
  EXPECT_FALSE(game.IsShown("Button_News/Badge"));
  game.Screenshot("news-last", {1280, 720});

  PressAndSettle("NoticeBoardPanel/Button_Close");
  PressAndSettle("Button_News");
  EXPECT_EQ(game.TextOf("Text_NewsCount"), "[3/3]");
}

TEST_F(News, SeeingAnEntryMarksEveryLowerOneAsRead) {
  SignIn();
  ZiboSessionHelper::SetNewsSequence(6);
  // With the mark at 6, entry 5 counts as read, 9 and 7 as unread.
  board_->InitiateNewsUIList({Entry(5), Entry(9), Entry(7)});
  EXPECT_TRUE(board_->HasUnreadNews());
  board_->DisplayNoticeBoardPanel();
  EXPECT_EQ(ZiboSessionHelper::GetNewsSequence(), 6);
  board_->NextNews();
  // One step leads from 5 to 9. Entry 7 was not displayed, yet it counts as read, since only the
  // highest sequence is kept.
  EXPECT_EQ(ZiboSessionHelper::GetNewsSequence(), 9);
  EXPECT_FALSE(board_->HasUnreadNews());
  board_->PrevNews();
  // Paging back to a lower sequence must not lower the mark, or read entries would turn unread
  // again.
  EXPECT_EQ(ZiboSessionHelper::GetNewsSequence(), 9);
}

TEST_F(News, OnlyWebPagesAreOpened) {
  SignIn();
  for (const char* link : {"javascript:alert(1)", "file:///etc/passwd", "tavrin://pay", "not a link"}) {
    board_->InitiateNewsUIList({Entry(1, link)});
    // Called directly, so the address check is tested whatever state the link button is in.
    board_->OpenLink();
  }
  EXPECT_TRUE(Opened().empty());
}

TEST_F(News, WithoutNewsTheBoardSaysSoAndOffersNoPaging) {
  SignIn();
  board_->InitiateNewsUIList({});
  Engine::Find<ZiboLobbyController>()->RefreshNewsButtonAndAlarm();  // As the hub does after every build.
  board_->DisplayNoticeBoardPanel();
  game.Settle();
  EXPECT_TRUE(game.ShowsText("No news yet"));
  for (const char* hidden : {"Button_Prev", "Button_Next", "Button_Link"}) EXPECT_FALSE(game.IsShown(hidden)) << hidden;
  EXPECT_FALSE(board_->HasUnreadNews());
  EXPECT_FALSE(game.IsShown("Button_News/Badge"));
  game.Screenshot("news-none");
}

}  // namespace
}  // namespace wendle
