// Opens an address outside the game, and closes the in-app browser.
#pragma once

#include <string>

#include "base/callback.h"
#include "engine/nodes/node.h"

namespace wendle {

class WebPanelController final : public Component {
 public:
  // What the game shows while the in-app browser is open; none in a scene that never opens it.
  Handle<Node> webPanel;

  // `failed` is called when the address could not be shown.
  void DisplayWebPanel(const std::string& url, const Callback& failed = {});
  void HideWebPanel();
};

}  // namespace wendle
