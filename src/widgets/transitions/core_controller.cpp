/*
 * Adds and fills the persistent node once; a later controller finds it by name and leaves it
 * alone.
 */
#include "widgets/transitions/core_controller.h"

#include "engine/engine.h"

namespace wendle {

void CoreController::OnCreated() {
  constexpr const char* PERSISTENT = "Persistent";
  Node& root = Engine::PersistentRoot();
  if (root.FindChild(PERSISTENT)) return;
  root.Spawn([this](Node& parent) { persistentTemplate_(parent.AddChild(PERSISTENT)); });
}

}  // namespace wendle
