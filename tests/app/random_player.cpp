#include "random_player.h"

#include "engine/ui/control.h"

namespace wendle {

void RandomPlayer::Act() {
  constexpr PixelSize WINDOW_SIZES[] = {{1280, 720}, {800, 360}, {1024, 768}, {1, 1}};
  FakeWindow& window = game_.platform.window;

  const int roll = random_.Int(0, 100);
  if (roll < 55) {
    PressControl(1);
  } else if (roll < 68) {
    PressControl(2);
  } else if (roll < 86) {
    Swipe();
  } else if (roll < 92) {
    game_.PressAt(Anywhere());
  } else if (roll < 95) {
    Type();
  } else if (roll < 97) {
    window.Push(FocusEvent{false});
    Pause();
    window.Push(FocusEvent{true});
  } else if (roll < 98) {
    // The last size would leave nothing to press, so it does not stay.
    window.size = Pick(WINDOW_SIZES);
    game_.Step();
    window.size = WINDOW_SIZES[0];
  } else {
    game_.engine.Draw();
  }
  if (game_.platform.browser.IsOpen()) AnswerSignInPage();
  Pause();
}

void RandomPlayer::MaybeUpsetServer() {
  if (!OneIn(12)) return;
  TestServer& server = game_.server;
  const char* any = TestServer::ANY_ENDPOINT;
  const int times = random_.Int(1, 5);
  server.Heal();
  switch (random_.Int(0, 11)) {
    case 0: return server.Delay(any, random_.Float(0.1f, 5));
    case 1: return server.Disconnect(any, times);
    case 2: return server.DropReply(any, times);
    case 3: return server.Garble(any, times);
    case 4: return server.Refuse(any, "Not now.", OneIn(2) ? "1" : "5", times);
    case 5: return server.Answer(any, 500, "Internal error", times);
    case 6: return server.Answer(any, 200, "", times);
    case 7: return server.Answer(any, 200, R"({"resultCode": "0"})", times);
    case 8: return server.Hang(any, 1);
    case 9: return server.ExpireSessions();
  }
}

Vec2 RandomPlayer::Anywhere() { return Engine::Canvas().WorldRect().PointAt({random_.Float01(), random_.Float01()}); }

// A second press goes to the same place, whatever is there by then.
void RandomPlayer::PressControl(int times) {
  const std::vector<Control*> controls = game_.Pressables();
  if (controls.empty()) return;
  Node& node = Pick(controls)->GetNode();
  const Vec2 place = node.WorldRect().Center();
  game_.Press(node);
  for (; times > 1; --times) game_.PressAt(place);
}

// Most are as short as a move on the board.
void RandomPlayer::Swipe() {
  constexpr Vec2 STROKES[] = {{120, 0}, {-120, 0}, {0, 120}, {0, -120}};
  const Vec2 from = Anywhere() * (OneIn(2) ? 1.0f : 0.4f);
  game_.Drag(from, OneIn(4) ? Anywhere() : from + Pick(STROKES), 2);
}

void RandomPlayer::Type() {
  constexpr const char* TEXTS[] = {"7", "Acorn", "<br>{0}%s", "é€", "\xff\xfe"};
  constexpr Key KEYS[] = {Key::Escape, Key::Enter, Key::Backspace, Key::Up, Key::SelectAll, Key::Paste};
  game_.platform.window.textInput&& OneIn(2) ? game_.Type(Pick(TEXTS)) : game_.PressKey(Pick(KEYS));
}

void RandomPlayer::AnswerSignInPage() {
  constexpr const char* LINKS[] = {"newcomer", "adventurer", "veteran", "veteran", "no-wallet", "refuse", "wallet-app"};
  FakeBrowser& browser = game_.platform.browser;
  const std::string target = game_.server.LinkOn(browser.page, Pick(LINKS));
  target.starts_with("wdl.") ? browser.PostMessage(target) : browser.StartLoading(target);
}

void RandomPlayer::Pause() { game_.Advance(OneIn(25) ? random_.Float(1, 12) : random_.Float(0, 0.5f)); }

}  // namespace wendle
