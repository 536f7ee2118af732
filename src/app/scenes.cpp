#include "app/scenes.h"

#include "engine/engine.h"
#include "widgets/transitions/core_controller.h"
#include "widgets/transitions/screen_loader.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {

void AddScenes(Engine& engine) {
  [[maybe_unused]] const auto add = [&engine](std::string_view name, void (*build)(Node & root)) {
    engine.AddScene(std::string(name), [build](Node& root) {
      root.Add<CoreController>(BuildScreenLoader);
      build(root);
    });
  };
}

}  // namespace wendle
