// The base of everything that the player operates and the game can switch off.
#pragma once

#include "engine/drawing/drawable.h"
#include "engine/input/input_handler.h"

namespace wendle {

// With all that is drawn below its node, it dims when off and sinks while pressed.
class Control : public InputHandler, public DrawEffect {
 public:
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Interactable, shown, and not locked by a fade group above.
  bool IsUsable() const;
  bool IsPressed() const { return pressed_; }

  // Turn these off for an area that is no button to the eye, such as a backdrop that closes a popup.
  void SetSinks(bool sinks) { sinks_ = sinks; }
  void SetDims(bool dims) { dims_ = dims; }

 protected:
  void OnPointerDown(const Pointer&) override { pressed_ = IsUsable(); }
  void OnPointerUp(const Pointer&) override { pressed_ = false; }
  void OnDisabled() override { pressed_ = false; }

 private:
  void Apply(DrawState& state) const override;

  bool interactable_ = true;
  bool pressed_ = false;
  bool sinks_ = true;
  bool dims_ = true;
};

}  // namespace wendle
