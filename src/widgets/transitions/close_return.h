// Where a panel's close leads: back to the menu that opened it, or, as for most panels, to what lies beneath.
#pragma once

#include <utility>

#include "base/callback.h"
#include "engine/nodes/node.h"

namespace wendle {

// The menu says so as it opens the panel. An opening from elsewhere, or a hiding that the player did not ask for,
// forgets it.
class CloseReturn {
 public:
  void Set(Callback back) { back_ = std::move(back); }
  // As the panel is shown. One that is on show already, such as a board shown again once it has loaded, keeps it.
  void Opening(const Node& panel) {
    if (!panel.IsActiveSelf()) back_ = {};
  }
  void Forget() { back_ = {}; }
  // The player's close: leads back once.
  void Closed() { std::exchange(back_, {})(); }

 private:
  Callback back_;
};

}  // namespace wendle
