// The game on top of an engine and a platform: owns the long-lived services and knows every scene.
#pragma once

#include <memory>

#include "api/api_settings.h"

namespace wendle {

class Engine;

class App {
 public:
  // The caller then loads the first scene.
  App(Engine& engine, ApiSettings settings);
  // Takes the engine's nodes down first, while the services that they use are still there.
  ~App();

 private:
  struct Services;

  Engine& engine_;
  std::unique_ptr<Services> services_;
};

}  // namespace wendle
