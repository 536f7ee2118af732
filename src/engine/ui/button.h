// Calls its handlers when it is clicked. It draws nothing itself: its look is the pictures and labels on and below it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/nodes/widget.h"
#include "engine/ui/control.h"
#include "engine/ui/handler.h"

namespace wendle {

class Button final : public Widget<Button, Control> {
 public:
  // For layouts. Bound handlers stay for good and run before the listeners.
  Button& Bind(Handler handler);
  // With a target, only a method of that object counts.
  bool IsBoundTo(std::string_view method, const Tracked* target = nullptr) const;

  // For controllers at run time. Two listeners are the same when their target and method name are.
  Button& AddListener(Handler listener);
  void RemoveListener(const Handler& listener);
  void ClearListeners() { listeners_.clear(); }
  // In place of all earlier listeners: for a row that is filled again.
  Button& SetListener(Handler listener);

  // Does what a click does, if the button is usable. A handler may hide or destroy the button.
  void Click();

 private:
  void OnClick(const Pointer&) override { Click(); }

  std::vector<Handler> bound_;
  std::vector<Handler> listeners_;
};

Button& AddButton(Node& parent, std::string name, Handler handler = {});

// The first shown button at or below `root` that is bound to the method, preferring one bound to that target.
Button* FindBoundButton(const Node& root, std::string_view method, const Tracked* preferredTarget = nullptr);

}  // namespace wendle
