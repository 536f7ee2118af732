/*
 * Plays as a careless player would, one random gesture at a time, against a server that is upset
 * now and then. Act rolls a gesture, answers the sign-in page if it is open, and lets some time
 * pass; MaybeUpsetServer is called between gestures and changes what the server does to later
 * calls. Gestures go through the game's own helpers, or straight into the fake window's queue
 * where the timing of the events matters. Places are canvas points, and are turned into pixels
 * only for events pushed to the window.
 */
#include "random_player.h"

#include "engine/ui/control.h"

namespace wendle {

void RandomPlayer::Act() {
  constexpr PixelSize WINDOW_SIZES[] = {{1280, 720}, {800, 360}, {1024, 768}, {1, 1}};
  FakeWindow& window = game_.platform.window;

  // The limits add up: a roll of 62 presses twice in one frame, 63 swipes. Changing a limit, or
  // the number or order of draws, changes the game that a seed plays.
  const int roll = random_.Int(0, 100);
  if (roll < 50) {
    PressControl(1);
  } else if (roll < 60) {
    PressControl(2);
  } else if (roll < 63) {
    PressTwiceInOneFrame();
  } else if (roll < 76) {
    Swipe();
  } else if (roll < 80) {
    Hold();
  } else if (roll < 83) {
    Wheel();
  } else if (roll < 89) {
    game_.PressAt(Anywhere());
  } else if (roll < 94) {
    Type();
  } else if (roll < 95) {
    window.Push(FocusEvent{false});
    Pause();
    window.Push(FocusEvent{true});
  } else if (roll < 97) {
    LeaveAWhile();
  } else if (roll < 98) {
    // The last size would leave nothing to press, so it does not stay.
    window.size = Pick(WINDOW_SIZES);
    // One step lets the game meet the new size before the first size comes back.
    game_.Step();
    window.size = WINDOW_SIZES[0];
  } else {
    // Draws without a step before it, so drawing must cope with a state that it has already drawn.
    game_.engine.Draw();
  }
  // Asked after every gesture, since any press may have opened the page.
  if (game_.platform.browser.IsOpen()) AnswerSignInPage();
  Pause();
}

void RandomPlayer::MaybeUpsetServer() {
  // With 500 gestures a game, this lets through about 42 upsets.
  if (!OneIn(12)) return;
  TestServer& server = game_.server;
  const char* any = TestServer::ANY_ENDPOINT;
  const int times = random_.Int(1, 5);
  // The earlier trouble ends before the next begins, so faults do not pile up.
  server.Heal();
  // A draw of 10 matches no case and leaves the server healed, so that the game also has stretches
  // in which calls succeed.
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
  // Taken before the first press, which may move the node or do away with it.
  const Vec2 place = node.WorldRect().Center();
  game_.Press(node);
  for (; times > 1; --times) game_.PressAt(place);
}

// A quick double press on a slow frame: both reach the game before it has answered the first.
void RandomPlayer::PressTwiceInOneFrame() {
  const std::vector<Control*> controls = game_.Pressables();
  if (controls.empty()) return;
  const Vec2 pixel = game_.ToPixels(Pick(controls)->GetNode().WorldRect().Center());
  // All four events wait in the window's queue for the single step below. A step between them
  // would let the game answer the first press.
  for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up, PointerPhase::Down, PointerPhase::Up}) {
    game_.platform.window.Push(PointerEvent{phase, pixel.x, pixel.y});
  }
  game_.Step();
}

// Most are as short as a move on the board.
void RandomPlayer::Swipe() {
  constexpr Vec2 STROKES[] = {{120, 0}, {-120, 0}, {0, 120}, {0, -120}};
  // Half the strokes start nearer to the canvas's origin: (500, 200) becomes (200, 80). With the
  // stroke {-120, 0} that one ends at (80, 80).
  const Vec2 from = Anywhere() * (OneIn(2) ? 1.0f : 0.4f);
  game_.Drag(from, OneIn(4) ? Anywhere() : from + Pick(STROKES), 2);
}

// A finger that stays down while the game goes on beneath it, drifts, and may leave with the window's focus.
void RandomPlayer::Hold() {
  const std::vector<Control*> controls = game_.Pressables();
  // The empty list is tested first, as there would be nothing to pick from.
  const Vec2 from = controls.empty() || OneIn(3) ? Anywhere() : Pick(controls)->GetNode().WorldRect().Center();
  game_.PointerDown(from);
  Vec2 at = from;
  for (int moves = random_.Int(0, 4); moves > 0; --moves) {
    game_.Advance(random_.Float(0, 1.5f));
    at = OneIn(2) ? Anywhere() : at + Vec2{random_.Float(-40, 40), random_.Float(-40, 40)};
    game_.PointerMove(at);
  }
  game_.Advance(random_.Float(0, 1.5f));
  // The focus goes and comes back while the finger is still down, so the release below may belong
  // to a press that the game has already given up.
  if (OneIn(4)) {
    game_.platform.window.Push(FocusEvent{false});
    game_.Step();
    game_.platform.window.Push(FocusEvent{true});
  }
  game_.PointerUp(at);
}

void RandomPlayer::Wheel() {
  // One time in three the wheel turns by a fraction of a step or by far more than a hand would;
  // otherwise by a few whole steps.
  const float steps = OneIn(3) ? random_.Float(-30, 30) : static_cast<float>(random_.Int(-3, 4));
  const Vec2 pixel = game_.ToPixels(Anywhere());
  game_.platform.window.Push(WheelEvent{.x = pixel.x, .y = pixel.y, .stepsX = OneIn(4) ? steps : 0, .stepsY = steps});
  game_.Step();
}

void RandomPlayer::Type() {
  // Beside plain input there are markup and placeholders, letters of several bytes, bytes that are
  // not valid UTF-8, and a number too large for a signed 64-bit integer.
  constexpr const char* TEXTS[] = {"7", "Acorn", "<br>{0}%s", "é€", "\xff\xfe", "12345678901234567890", "-0.5e9"};
  constexpr Key KEYS[] = {Key::Escape, Key::Enter, Key::Backspace, Key::Delete, Key::Left,  Key::Right,
                          Key::Up,     Key::Down,  Key::Home,      Key::End,    Key::Tab,   Key::SelectAll,
                          Key::Cut,    Key::Copy,  Key::Paste,     Key::Space,  Key::Digit1};
  // Text is typed only while the window takes text input, and then half the time; otherwise a key
  // is pressed.
  game_.platform.window.textInput&& OneIn(2) ? game_.Type(Pick(TEXTS)) : game_.PressKey(Pick(KEYS));
}

void RandomPlayer::AnswerSignInPage() {
  // The veteran stands here twice and so is picked twice as often as any other.
  constexpr const char* LINKS[] = {"newcomer", "adventurer", "veteran", "veteran", "no-wallet", "refuse", "wallet-app"};
  FakeBrowser& browser = game_.platform.browser;
  if (OneIn(6)) {
    // The player closes the sign-in window instead.
    browser.page.clear();
    browser.events.push_back({BrowserEvent::Kind::Closed});
    return;
  }
  const std::string target = game_.server.LinkOn(browser.page, Pick(LINKS));
  // A link that starts with "wdl." reaches the game as a message from the page, any other as a
  // page that begins to load.
  target.starts_with("wdl.") ? browser.PostMessage(target) : browser.StartLoading(target);
}

// The game stays open while the player is away, past countdowns, the end of a day and a session's life.
void RandomPlayer::LeaveAWhile() {
  constexpr float AWAY_SECONDS[] = {5 * 60, 61 * 60, 25 * 3600};
  // Long frames keep the absence affordable: 25 hours are 90,000 seconds, which is 4,500 frames of
  // 20 seconds but 900,000 of a tenth. The old length is put back at the end, or all later
  // gestures would run on such frames.
  const float frame = std::exchange(game_.frameSeconds, 20.f);
  game_.platform.window.Push(FocusEvent{false});
  game_.Advance(Pick(AWAY_SECONDS));
  game_.platform.window.Push(FocusEvent{true});
  game_.frameSeconds = frame;
}

// Mostly under half a second, so that the next gesture often comes before a reply or an animation
// is done; one time in 25 long enough for them to finish.
void RandomPlayer::Pause() { game_.Advance(OneIn(25) ? random_.Float(1, 12) : random_.Float(0, 0.5f)); }

}  // namespace wendle
