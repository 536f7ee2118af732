#include "battle/scene/results/auto_retry_control.h"

#include "base/format.h"
#include "battle/scene/battle_commands.h"
#include "engine/ui/fade_group.h"
#include "widgets/settings/zibo_setting_button_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {

AutoRetryControl::AutoRetryControl(Node& parent, Kind kind, const BattleCommands& commands) : kind_(kind) {
  root_ = &AddPlate(parent, "AutoRetry", Plate::Row).Height(92).AsRow({.spacing = 14, .padding = {22, 0}}).GetNode();
  AddLabel(*root_, "Text_Name", "Auto retry", Type::BODY);

  // The stepper keeps its width, so that the switch stays under the pointer when the other two come and go.
  Node& stepper = root_->AddChild("Stepper").Sized(340, 76);
  minusButton_ = &AddIconButton(stepper, "Button_Minus", "Icons/Minus", Tone::Other, commands.minusAutoRetry, 68)
                      .Anchor(Align::Left);
  addButton_ =
      &AddIconButton(stepper, "Button_Plus", "Icons/Plus", Tone::Other, commands.addAutoRetry, 68).Anchor(Align::Right);
  Button& toggle = AddTextButton(stepper, "Button_AutoRetry", "", Tone::Quiet, commands.toggleAutoRetry);
  autoText_ = &CaptionOf(toggle.Anchor(Align::Center, {}, {190, 74})).SetStyle(Type::NUMBER);

  slider_ = &AddBar(*root_, "Countdown", "UI/BarFillGold", 28).SetGlide(0).Flex();
  // Without a retry to come there is nothing to count down, and an empty bar would look like one stuck at naught. It
  // keeps its room, so that nothing beside it moves.
  sliderFade_ = &slider_->GetNode().Add<FadeGroup>();
  if (kind == Kind::Story) {
    AddLabel(*root_, "Text_Next", "Advance", Type::BODY);
    AddSettingToggle(*root_, "Toggle_AutoNext", AUTO_NEXT_KEY, /*defaultToTrue=*/false);
  }
}

void AutoRetryControl::Update(const AutoRetryState& state) {
  const bool isOn = state.hasResource && state.count > 0;
  const char* lack = kind_ == Kind::Arena ? "No Plates" : "No Energy";
  autoText_->SetText(isOn ? FormatNumber(state.count) : state.hasResource ? "Off" : lack);
  autoText_->SetColor(isOn ? Palette::GREEN : Palette::TEXT);
  sliderFade_->alpha = isOn ? 1 : 0;
  addButton_->SetActive(isOn);
  minusButton_->SetActive(isOn);
  root_->SetActive(state.isEnabled);
}

void AutoRetryControl::UpdateSlider(float currTimer, float maxTimer) {
  slider_->SetRange(0, maxTimer).SetValue(currTimer);
}

}  // namespace wendle
