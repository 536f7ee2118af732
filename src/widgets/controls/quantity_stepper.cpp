/*
 * Keeps a number within a range and shows it between two buttons. Setting the range or the value
 * and stepping all clamp and then refresh the label and buttons, but only a step that moved the
 * value clicks and reports it.
 */
#include "widgets/controls/quantity_stepper.h"

#include <algorithm>
#include <utility>

#include "base/format.h"
#include "widgets/theme/kit.h"

namespace wendle {

void QuantityStepper::SetRange(int min, int max) {
  min_ = min;
  // Clamping needs an upper bound that is not below the lower one: a range of 5 to 3 becomes 5 to
  // 5.
  max_ = std::max(min, max);
  value_ = std::clamp(value_, min_, max_);
  Refresh();
}

void QuantityStepper::SetValue(int value) {
  value_ = std::clamp(value, min_, max_);
  Refresh();
}

void QuantityStepper::Increase() { Step(1); }
void QuantityStepper::Decrease() { Step(-1); }

void QuantityStepper::Step(int delta) {
  const int before = value_;
  // Widened, so that a step at the edge of the int range cannot wrap.
  value_ = static_cast<int>(std::clamp<long long>(static_cast<long long>(value_) + delta, min_, max_));
  // Refreshed before the callback, so that a handler which sets another range or value has the
  // last word on what is shown.
  Refresh();
  if (value_ != before) {
    PlayClick();
    onChange(value_);
  }
}

void QuantityStepper::Refresh() {
  text->SetText(FormatCount(value_));
  minus->SetInteractable(value_ > min_);
  plus->SetInteractable(value_ < max_);
}

QuantityStepper& AddQuantityStepper(Node& parent, std::string name, float width) {
  Node& row =
      AddRow(parent, std::move(name), {.spacing = 8, .align = Align::Center}).Sized(width, Measure::CONTROL_HEIGHT);
  auto& stepper = row.Add<QuantityStepper>();
  stepper.minus = &AddIconButton(row, "Button_Minus", "Icons/Minus", Tone::Quiet, HANDLER(stepper, Decrease), 64);
  Picture& well = AddPlate(row, "Quantity", Plate::Field).Flex();
  stepper.text = &AddLabel(well, "Text_Quantity", "", Type::NUMBER).Stretch({10, 0});
  stepper.plus = &AddIconButton(row, "Button_Plus", "Icons/Plus", Tone::Quiet, HANDLER(stepper, Increase), 64);
  // Needs the three pointers set above. The range is still 0 to 0, so both buttons stay off until
  // the caller sets one.
  stepper.SetValue(0);
  return stepper;
}

}  // namespace wendle
