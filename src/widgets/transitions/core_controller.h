// Sees to it that the persistent object exists, so that any scene can be the first one.
#pragma once

#include "engine/nodes/node.h"

namespace wendle {

class CoreController final : public Component {
 public:
  // Fills the persistent object.
  using Template = void (*)(Node& persistent);

  explicit CoreController(Template persistentTemplate) : persistentTemplate_(persistentTemplate) {}

 private:
  void OnCreated() override;

  Template persistentTemplate_;
};

}  // namespace wendle
