// Passes what happens in the in-app browser on to the web sign-in, and to whoever else listens.
#pragma once

#include <string>

#include "engine/nodes/component.h"
#include "engine/signal.h"

namespace wendle {

class SSOController;

class BrowserBridge final : public Component {
 public:
  Handle<SSOController> ssoController;

  Signal<const std::string&> pageMessage;  // Only those that the sign-in did not take.
  Signal<const std::string&> pageLoadStarted;

 private:
  void OnUpdate() override;
};

}  // namespace wendle
