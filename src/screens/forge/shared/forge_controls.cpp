#include "screens/forge/shared/forge_controls.h"

#include "widgets/controls/cyclic_stepper.h"
#include "widgets/theme/kit.h"

namespace wendle {

Label& AddFilterStepper(Node& row, std::string name, Handler prev, Handler next) {
  const CyclicStepper stepper = AddCyclicStepper(row, std::move(name), std::move(prev), std::move(next));
  stepper.root->Flex();
  return *stepper.text;
}

Node& AddForgeAction(Node& parent, std::string name, std::string_view caption, Tone tone, Handler handler) {
  return AddTextButton(parent, std::move(name), caption, tone, std::move(handler))
      .Height(FORGE_ACTION_HEIGHT)
      .Flex()
      .GetNode();
}

Label& AddActionReturn(Node& button) {
  return AddLabel(button, "Text_Return", "", Type::Outlined(22, Palette::GREEN)).Dock(Edge::Bottom, 26, {0, 0, 0, 4});
}

}  // namespace wendle
