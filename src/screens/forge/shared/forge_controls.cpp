/*
 * Wraps the kit's stepper, text button and label in the sizes that forge rows use.
 */
#include "screens/forge/shared/forge_controls.h"

#include "widgets/theme/kit.h"

namespace wendle {

CyclicStepper AddFilterStepper(Node& row, std::string name, Handler prev, Handler next) {
  CyclicStepper stepper = AddCyclicStepper(row, std::move(name), std::move(prev), std::move(next));
  stepper.root->Flex();
  return stepper;
}

Node& AddForgeAction(Node& parent, std::string name, std::string_view caption, Tone tone, Handler handler) {
  return AddTextButton(parent, std::move(name), caption, tone, std::move(handler))
      .Height(FORGE_ACTION_HEIGHT)
      .Flex()
      .GetNode();
}

// Starts without text, so no refund shows until the caller sets one on the returned label.
Label& AddActionReturn(Node& button) {
  return AddLabel(button, "Text_Return", "", Type::Outlined(22, Palette::GREEN)).Dock(Edge::Bottom, 26, {0, 0, 0, 4});
}

}  // namespace wendle
