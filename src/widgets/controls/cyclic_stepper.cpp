/*
 * Builds a row of two arrows round a label and moves an index through a list of labels. The arrows
 * run the handlers passed in, and the index stays with the caller, which hands it over by
 * reference to be moved and shown.
 */
#include "widgets/controls/cyclic_stepper.h"

#include <utility>

#include "widgets/controls/cyclic_index.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float ARROW_SIZE = 60;

}  // namespace

std::string LabelAt(const std::vector<std::string>& labels, int index) {
  // The sign is tested first, since the cast would turn -1 into a huge subscript.
  return index >= 0 && index < static_cast<int>(labels.size()) ? labels[static_cast<std::size_t>(index)] : "";
}

void CyclicStepper::ShowLabel(const std::vector<std::string>& labels, int index) const {
  text->SetText(LabelAt(labels, index));
}

void CyclicStepper::Step(int& index, int step, const std::vector<std::string>& labels) const {
  // With no labels the index becomes 0, which lies outside the empty list, so the text is blank.
  index = StepCyclicIndex(index, step, static_cast<int>(labels.size()));
  ShowLabel(labels, index);
}

void CyclicStepper::SetArrowsShown(bool shown) const {
  prev->SetActive(shown);
  next->SetActive(shown);
}

CyclicStepper AddCyclicStepper(Node& parent, std::string name, Handler prev, Handler next, float width) {
  Node& row =
      AddRow(parent, std::move(name), {.spacing = 6, .align = Align::Center}).Sized(width, Measure::CONTROL_HEIGHT);
  CyclicStepper stepper;
  stepper.root = &row;
  stepper.prev = &AddIconButton(row, "Button_Prev", "Icons/ArrowLeft", Tone::Other, std::move(prev), ARROW_SIZE);
  Picture& well = AddPlate(row, "Value", Plate::Pill).Flex();
  stepper.text = &AddLabel(well, "Text_Value", "", Type::CAPTION).Stretch({12, 0});
  stepper.next = &AddIconButton(row, "Button_Next", "Icons/ArrowRight", Tone::Other, std::move(next), ARROW_SIZE);
  return stepper;
}

}  // namespace wendle
