// The place of a button that may be off, which answers a press on the button while it is off by saying why.
#pragma once

#include <string>
#include <utility>

#include "engine/input/input_handler.h"
#include "engine/ui/handler.h"

namespace wendle {

// A button that is off lets presses through, to this place beneath it: so `explain` hears only the presses that the
// button itself did not take.
class OffReason final : public InputHandler {
 public:
  explicit OffReason(Handler explain) : explain_(std::move(explain)) {}

 private:
  void OnClick(const Pointer&) override {
    if (explain_) explain_();
  }

  Handler explain_;
};

// A place of the button's size, for the button to fill.
Node& AddOffReasonPlace(Node& parent, std::string name, float width, float height, Handler explain);

}  // namespace wendle
