// An engine on stand-in adapters and virtual time, which a test looks at and operates as a player would.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "support/platform/fake_platform.h"

namespace wendle {

class Control;

// A `path` is a node's name, or several names such as "MailboxPanel/Button_Close", each anywhere below the one before.
// Where several nodes match, the shown ones come first, in the order of the tree.
class Stage {
 public:
  // Over real sockets, time passes as the frames do while a request is under way, so that a reply comes within as many
  // frames as it would in play; the frames between requests take no time of their own.
  explicit Stage(bool overSockets = false) : platform(overSockets) {}

  static constexpr float FRAME_SECONDS = 1.0f / 60;
  static constexpr float PATIENCE_SECONDS = 30;

  Node& Root() { return Engine::SceneRoot(); }

  // Time passes, on the test's clock too. Nothing is drawn.
  void Step(int frames = 1);
  void Advance(float seconds);
  // Fails the test, and answers false, when the condition has not come true in that time.
  bool RunUntil(const std::function<bool()>& condition, float limitSeconds = PATIENCE_SECONDS);
  bool RunUntilShown(std::string_view path, float limitSeconds = PATIENCE_SECONDS);

  // Throws when there is none.
  Node& Find(std::string_view path) const;
  template <class T>
  T& Find(std::string_view path) const {
    return *Handle<T>(Find(path).FindInChildren<T>());
  }
  // The shown ones.
  std::vector<Node*> FindAll(std::string_view path) const;
  // Active, and not faded out altogether.
  bool IsShown(std::string_view path) const { return !FindAll(path).empty(); }
  // Of the text field or the first label at or below the node.
  std::string TextOf(std::string_view path) const;
  // Whether a shown label contains the text.
  bool ShowsText(std::string_view piece) const;
  std::vector<std::string> ShownTexts() const;

  // A real press and release on the first match that takes it, after scrolling to it. Fails the test when all are
  // hidden, off or covered.
  void Press(std::string_view path);
  void Press(Node& node);
  // A press that may come to nothing, such as a second one on a busy button. Answers whether a control took it.
  bool TryPress(std::string_view path);
  bool CanPress(std::string_view path);
  // Every control that a press would reach right now.
  std::vector<Control*> Pressables() const;

  // In world units. Each of the three steps one frame.
  void PointerDown(Vec2 position);
  void PointerMove(Vec2 position);
  void PointerUp(Vec2 position);
  void PressAt(Vec2 position);
  void Drag(Vec2 from, Vec2 to, int frames = 6);
  // Turns the wheel over a node; positive steps scroll towards the end.
  void Scroll(std::string_view path, float steps);

  // Presses a text field and types in place of what it holds. The field keeps the keyboard.
  void Type(std::string_view path, std::string_view text);
  // Into whatever has the keyboard.
  void Type(std::string_view text);
  void PressKey(Key key);

  // The window sizes that players use: wide, full, ultra-wide, four by three and the laptop's.
  static constexpr PixelSize PLAYED_SIZES[] = {{1280, 720}, {1920, 1080}, {2560, 1080}, {1024, 768}, {1600, 900}};
  // At each of them in turn: the check, laid out at that size, and the screenshot "<name>-<width>x<height>".
  void AtEverySize(const std::string& name, const std::function<void(PixelSize)>& check);
  // Fails the test where the two draw over each other (`DrawnRect`), or where either is not shown.
  static void ExpectApart(const Node& first, const Node& second);
  void ExpectApart(std::string_view first, std::string_view second) const { ExpectApart(Find(first), Find(second)); }

  // Writes build/screens/<name>.png, and fails the test for each of `FindVisualFaults`.
  void Screenshot(const std::string& name);
  // The window has that size for this picture only.
  void Screenshot(const std::string& name, PixelSize windowSize);
  Image Capture();
  Vec2 ToPixels(Vec2 position) const;

  FakePlatform platform;
  Engine engine{platform.service};
  // Longer frames make a long test quicker.
  float frameSeconds = FRAME_SECONDS;
  // Each step waits for the work that its frame handed to another thread, so that a test sees the same frames however
  // busy the machine is. A benchmark of the frames lets them go on meanwhile, as the game's own do.
  bool waitsForOffFrameWork = true;

  // The longest that one step's frame took on the wall clock since the last call, in seconds: for benchmarks, which
  // report it. A test never reads it, as it depends on how busy the machine is.
  double TakeLongestFrameSeconds() { return std::exchange(longestFrameSeconds_, 0); }

 private:
  void PushPointer(PointerPhase phase, Vec2 position);

  double longestFrameSeconds_ = 0;
};

}  // namespace wendle
