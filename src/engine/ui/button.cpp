/*
 * Keeps bound handlers and run-time listeners in separate lists, and a click runs both through
 * `Guarded`. The names of bound handlers also let a search over a tree find the button that leads
 * to a method.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/guarded.h"

namespace wendle {

Button& Button::Bind(Handler handler) {
  if (handler) bound_.push_back(std::move(handler));
  return *this;
}

bool Button::IsBoundTo(std::string_view method, const Tracked* target) const {
  // Nameless handlers have an empty method name, so an empty query must not match them.
  return !method.empty() && std::ranges::any_of(bound_, [&](const Handler& handler) {
    return handler && handler.Method() == method && (!target || handler.Target() == target);
  });
}

Button& Button::AddListener(Handler listener) {
  // Listeners whose targets are gone are dropped here, so they do not pile up.
  std::erase_if(listeners_, [](const Handler& old) { return !old; });
  listeners_.push_back(std::move(listener));
  return *this;
}

void Button::RemoveListener(const Handler& listener) {
  std::erase_if(listeners_, [&](const Handler& old) {
    return old.Target() == listener.Target() && old.Method() == listener.Method();
  });
}

Button& Button::SetListener(Handler listener) {
  ClearListeners();
  return AddListener(std::move(listener));
}

void Button::Click() {
  if (!IsUsable()) return;
  // Handlers may change the lists or destroy the button, so the copy and the path are made before
  // the first one runs.
  std::vector<Handler> snapshot = bound_;
  snapshot.insert(snapshot.end(), listeners_.begin(), listeners_.end());
  const std::string activity = "a handler of \"" + GetNode().Path() + "\"";
  for (const Handler& handler : snapshot) Guarded(activity, handler);
}

Button& AddButton(Node& parent, std::string name, Handler handler) {
  return parent.AddChild(std::move(name)).Add<Button>().Bind(std::move(handler));
}

Button* FindBoundButton(const Node& root, std::string_view method, const Tracked* preferredTarget) {
  Button* fallback = nullptr;
  for (Button* button : root.FindAllInChildren<Button>(Search::ActiveOnly)) {
    if (button->IsBoundTo(method, preferredTarget)) return button;
    if (!fallback && button->IsBoundTo(method)) fallback = button;
  }
  return fallback;
}

}  // namespace wendle
