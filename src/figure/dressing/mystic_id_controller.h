// Writes a mystic creature's class and id onto its body, so that the digits read rightly whichever way it faces.
#pragma once

#include <string>

#include "engine/skeleton/rig_view.h"
#include "figure/genes/body_structure.h"

namespace wendle {

// It serves world and interface views alike, and lives on the view's node.
class MysticIdController : public Component {
 public:
  static void AddIfMystic(RigView& view, const AdultCombo& combo);

  explicit MysticIdController(RigView& view) : view_(view) {}

  void Init(std::string bodyClass, std::string bodyId);
  void SyncId(bool flipped);

 protected:
  void OnStart() override { OnUpdate(); }
  void OnUpdate() override;

 private:
  RigView& view_;
  std::string bodyId_;
  std::string bodyClass_;
  bool isStarted_ = false;
  bool isFlipped_ = false;
};

}  // namespace wendle
