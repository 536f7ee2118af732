/*
 * Turns Escape into a click on a button found by its node's name. A press lays out the canvas,
 * gathers the active buttons once and walks them from the last drawn to the first: one pass for
 * the names that lead back, then one for those that dismiss.
 */
#include "widgets/transitions/back_key.h"

#include <algorithm>
#include <string_view>

#include "engine/engine.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"

namespace wendle {
namespace {

template <std::size_t N>
bool IsNamedAny(const Button& button, const char* const (&names)[N]) {
  const std::string_view name = button.GetNode().Name();
  return std::ranges::any_of(names, [name](std::string_view back) { return name == back; });
}

// As a press would find it: shown, usable and covered by nothing.
bool IsReachable(Button& button) {
  Node& canvas = Engine::Canvas();
  const Node* target = PressTarget(canvas, button.GetNode().WorldRect().Center());
  // The press may land on a child of the button, such as its label, which counts as the button
  // itself.
  return button.IsUsable() && target && (target == &button.GetNode() || target->IsWithin(button.GetNode()));
}

}  // namespace

bool BackKey::PressBack() {
  // The reach test aims at the centres of world rectangles, so these must be current first.
  Engine::LayOutNow();
  const std::vector<Button*> buttons = Engine::Canvas().FindAllInChildren<Button>(Search::ActiveOnly);
  // What is drawn last lies on top.
  const auto pressTopmost = [&buttons](const auto& names) {
    for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
      if (!IsNamedAny(**button, names) || !IsReachable(**button)) continue;
      (*button)->Click();
      return true;
    }
    return false;
  };
  return pressTopmost(BACK_BUTTONS) || pressTopmost(DISMISS_BUTTONS);
}

void BackKey::OnUpdate() {
  if (Input::KeyWentDown(Key::Escape)) PressBack();
}

}  // namespace wendle
