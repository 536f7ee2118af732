/*
 * Turns what a test asks for into window events and engine frames. A gesture queues its events on
 * the fake window and then runs Step, whose Update is where the engine gets to handle them.
 * Waiting is the same loop with a condition checked between frames. Presses first look for a match
 * in reach and turn its position into window pixels. Step does not draw, so pictures come from
 * Capture, which lays out and draws on demand.
 */
#include "support/engine/stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "base/files.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/routines/off_frame.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "support/base/test_environment.h"
#include "support/engine/inspection.h"
#include "support/engine/reach.h"

namespace wendle {
namespace {

// The first match that can be pressed, or else why the first of all cannot.
Reach ReachFirst(std::string_view path) {
  // This text stays only when nothing matches. If nodes match but all are blocked, the obstacle of
  // the front match replaces it, so a failure names the most likely candidate and not the last one
  // tried.
  Reach first{.obstacle = "there is no such node"};
  const std::vector<Node*> matches = MatchPath(path);
  for (Node* node : matches) {
    Reach reach = ScrollIntoReach(*node);
    if (reach.obstacle.empty()) return reach;
    if (node == matches.front()) first = std::move(reach);
  }
  return first;
}

}  // namespace

void Stage::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The clock moves before the update, so code that reads it during the frame already sees the
    // time at which that frame ends.
    TestClock().Advance(frameSeconds);
    const auto start = std::chrono::steady_clock::now();
    engine.Update(frameSeconds);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // Only Update is timed. The wait for other threads and the sleep below come after the
    // measurement and do not count.
    longestFrameSeconds_ = std::max(longestFrameSeconds_, took.count());
    // Waiting after the update means that work handed over in this frame is finished before the
    // next frame begins.
    if (waitsForOffFrameWork) OffFrame::Instance().WaitUntilDone();
    // Real time passes as the frames do while work goes on elsewhere.
    if ((platform.network && platform.network->IsBusy()) || OffFrame::Instance().HasWork()) {
      std::this_thread::sleep_for(std::chrono::duration<float>(frameSeconds));
    }
  }
}

void Stage::Advance(float seconds) {
  constexpr float ROUNDING_ALLOWANCE = 0.01f;
  // The allowance is a hundredth of a frame. A quotient that float rounding left at 24.00001 gives
  // 24 frames and not 25, while 24.5 still rounds up to 25. Zero seconds run no frame.
  Step(CeilToInt(seconds / frameSeconds - ROUNDING_ALLOWANCE));
}

bool Stage::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
  // The condition is asked before the first frame and again after the last, so one that already
  // holds costs no time. With 30 s at 60 frames a second it may take up to 1800 steps; a limit of
  // zero asks once.
  for (int framesLeft = CeilToInt(limitSeconds / frameSeconds); !condition(); --framesLeft) {
    if (framesLeft <= 0) {
      ADD_FAILURE() << "Waited in vain for " << limitSeconds << " s. The screen says: " << Join(ShownTexts(), " | ");
      return false;
    }
    Step();
  }
  return true;
}

bool Stage::RunUntilShown(std::string_view path, float limitSeconds) {
  // RunUntil does not know the path, so the trace adds it to the failure that is reported there.
  SCOPED_TRACE("Waiting for " + std::string(path));
  return RunUntil([&] { return IsShown(path); }, limitSeconds);
}

Node& Stage::Find(std::string_view path) const {
  // Hidden nodes count here, behind the shown ones. The result may therefore be hidden when no
  // shown node matches, unlike with FindAll.
  const std::vector<Node*> matches = MatchPath(path);
  if (matches.empty()) throw std::runtime_error("There is no node \"" + std::string(path) + "\"");
  return *matches.front();
}

std::vector<Node*> Stage::FindAll(std::string_view path) const { return MatchPath(path, Search::ActiveOnly); }

std::string Stage::TextOf(std::string_view path) const {
  const Node& node = Find(path);
  if (const TextField* field = node.Get<TextField>()) return field->Text();
  // A shown label wins over a hidden one that stands earlier in the tree. A hidden one is read
  // only when there is no other.
  const Label* shown = node.FindInChildren<Label>(Search::ActiveOnly);
  return (shown ? *shown : Find<Label>(path)).Text();
}

bool Stage::ShowsText(std::string_view piece) const {
  // Each label is looked at by itself, so a piece that runs across two labels is not found.
  return std::ranges::any_of(ShownTexts(), [piece](const std::string& text) { return Contains(text, piece); });
}

std::vector<std::string> Stage::ShownTexts() const {
  std::vector<std::string> texts;
  for (const Label* label : ShownComponents<Label>()) {
    // An active label can still be invisible, through an alpha of zero, and does not count as
    // shown then.
    if (!label->Text().empty() && label->GetColor().a > 0) texts.push_back(label->Text());
  }
  return texts;
}

void Stage::Press(std::string_view path) {
  const Reach reach = ReachFirst(path);
  if (reach.obstacle.empty()) return PressAt(reach.position);
  ADD_FAILURE() << "Cannot press \"" << path << "\": " << reach.obstacle;
}

void Stage::Press(Node& node) {
  // Taken before the scrolling, so the message below does not have to ask the node afterwards.
  const std::string path = node.Path();
  const Reach reach = ScrollIntoReach(node);
  if (reach.obstacle.empty()) return PressAt(reach.position);
  ADD_FAILURE() << "Cannot press \"" << path << "\": " << reach.obstacle;
}

bool Stage::TryPress(std::string_view path) {
  const Reach reach = ReachFirst(path);
  // No failure is recorded here. True means that a match was in reach and the press was sent, not
  // that the press had any effect.
  if (!reach.obstacle.empty()) return false;
  PressAt(reach.position);
  return true;
}

// The search is the one Press uses, so asking may scroll the view even though nothing is pressed.
bool Stage::CanPress(std::string_view path) { return ReachFirst(path).obstacle.empty(); }

std::vector<Control*> Stage::Pressables() const {
  Engine::LayOutNow();
  std::vector<Control*> controls = Engine::Canvas().FindAllInChildren<Control>(Search::ActiveOnly);
  // Reach is judged where each control stands now, without scrolling to it. That is why the layout
  // has to be brought up to date first.
  std::erase_if(controls, [](Control* control) { return !ReachOf(control->GetNode()).obstacle.empty(); });
  return controls;
}

void Stage::PointerDown(Vec2 position) { PushPointer(PointerPhase::Down, position); }
void Stage::PointerMove(Vec2 position) { PushPointer(PointerPhase::Move, position); }
void Stage::PointerUp(Vec2 position) { PushPointer(PointerPhase::Up, position); }

// Both in one frame, so that what was found under the pointer is still there when it comes up.
void Stage::PressAt(Vec2 position) {
  const Vec2 pixel = ToPixels(position);
  // Pushed directly, because PointerDown would run a frame of its own. The step inside PointerUp
  // handles both events.
  platform.window.Push(PointerEvent{PointerPhase::Down, pixel.x, pixel.y});
  PointerUp(position);
}

void Stage::Drag(Vec2 from, Vec2 to, int frames) {
  PointerDown(from);
  // Counting from 1 to `frames` makes the last move land exactly on `to`. Six frames move by
  // sixths, and with the press and the release the drag takes eight frames. With none the pointer
  // jumps straight to the release.
  for (int i = 1; i <= frames; ++i) PointerMove(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  PointerUp(to);
}

void Stage::Scroll(std::string_view path, float steps) {
  Engine::LayOutNow();
  const Vec2 pixel = ToPixels(Find(path).WorldRect().Center());
  // The sign is turned because the wheel event counts the other way from this method's `steps`.
  platform.window.Push(WheelEvent{.x = pixel.x, .y = pixel.y, .stepsY = -steps});
  Step();
}

void Stage::Type(std::string_view path, std::string_view text) {
  Press(path);
  // Queued without a step, so the selection and the text that replaces it go into the same frame.
  // The press has had its own frame by then, in which the field can take the keyboard.
  platform.window.Push(KeyEvent{Key::SelectAll});
  Type(text);
}

void Stage::Type(std::string_view text) {
  // An expectation does not stop the method: the text is sent even when this fails.
  EXPECT_TRUE(platform.window.textInput) << "No text field has the keyboard";
  platform.window.Push(TextEvent{std::string(text)});
  Step();
}

void Stage::PressKey(Key key) {
  platform.window.Push(KeyEvent{key});
  Step();
}

void Stage::Screenshot(const std::string& name) {
  // The picture is saved before the faults are reported, so there is one to look at when the test
  // fails.
  SavePng(Capture(), ProgramFolder() + "/../../screens/" + name + ".png");
  for (const std::string& fault : FindVisualFaults()) ADD_FAILURE() << "In screenshot " << name << ": " << fault;
}

void Stage::Screenshot(const std::string& name, PixelSize windowSize) {
  const PixelSize before = std::exchange(platform.window.size, windowSize);
  // The engine needs a frame to take up the new size, and another after the size is put back. Two
  // frames of test time pass in all.
  Step();
  Screenshot(name);
  platform.window.size = before;
  Step();
}

void Stage::AtEverySize(const std::string& name, const std::function<void(PixelSize)>& check) {
  const PixelSize before = platform.window.size;
  for (const PixelSize size : PLAYED_SIZES) {
    SCOPED_TRACE(Format("at {0}x{1}", size.width, size.height));
    platform.window.size = size;
    Step();
    // The check may read positions at once, so the layout must already fit the new size. It runs
    // before the screenshot, which therefore shows whatever the check changed.
    Engine::LayOutNow();
    check(size);
    Screenshot(Format("{0}-{1}x{2}", name, size.width, size.height));
  }
  platform.window.size = before;
  Step();
}

void Stage::ExpectApart(const Node& first, const Node& second) {
  for (const Node* node : {&first, &second}) {
    // Both nodes are reported if both are missing, and the overlap is still examined afterwards.
    if (!IsOnShow(*node)) ADD_FAILURE() << node->Path() << " is not shown";
  }
  const Rect one = DrawnRect(first);
  const Rect other = DrawnRect(second);
  if (!one.Overlaps(other)) return;
  const Rect both = one.Intersection(other);
  ADD_FAILURE() << first.Path() << " and " << second.Path() << " overlap by " << both.Width() << " x " << both.Height();
}

Image Stage::Capture() {
  Engine::LayOutNow();
  engine.DrawWhole();
  return platform.renderer.ReadPixels();
}

void Stage::PushPointer(PointerPhase phase, Vec2 position) {
  const Vec2 pixel = ToPixels(position);
  platform.window.Push(PointerEvent{phase, pixel.x, pixel.y});
  Step();
}

Vec2 Stage::ToPixels(Vec2 position) const {
  const Rect canvas = Engine::Canvas().LocalRect();
  const float scale = static_cast<float>(platform.window.size.width) / canvas.Width();
  // World y grows upwards and pixel y downwards, so y is measured from the canvas's top. One
  // scale, taken from the widths, serves both axes. With a canvas from (-640, -360) to (640, 360)
  // and a window 1920 wide the scale is 1.5, and (0, 180) becomes (960, 270).
  return Vec2{position.x - canvas.min.x, canvas.max.y - position.y} * scale;
}

}  // namespace wendle
