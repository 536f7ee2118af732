/*
 * Keeps an on-off button in step with one stored key. A press stores the opposite value, reads it
 * back into the flag and the two pictures, and then tells the listeners, who therefore find the
 * new value in place. The two builders make the button with its pictures and, for a settings list,
 * the captioned row around it.
 */
#include "widgets/settings/zibo_setting_button_controller.h"

#include "platform/platform.h"
#include "platform/preferences.h"
#include "widgets/theme/kit.h"

namespace wendle {

void ZiboSettingButtonController::ToggleValue() {
  PlayClick();
  // The flag still holds the old value here; it changes when RefreshToggle reads the key back.
  Store(!isOn_);
  RefreshToggle();
  TriggerToggleEvent();
}

void ZiboSettingButtonController::RefreshToggle() {
  const Preferences& preferences = Platform::Instance().preferences;
  if (!preferences.HasKey(key)) Store(defaultToTrue);
  // A stored number other than 1 counts as off.
  isOn_ = preferences.GetInt(key) == 1;
  onObject->SetActive(isOn_);
  offObject->SetActive(!isOn_);
}

void ZiboSettingButtonController::OnStart() {
  RefreshToggle();
  // Refreshing comes first, so a listener that asks IsOn gets the stored value and not the initial
  // false.
  if (triggerToggleEventOnStart) TriggerToggleEvent();
}

void ZiboSettingButtonController::Store(bool on) {
  Preferences& preferences = Platform::Instance().preferences;
  preferences.SetInt(key, on ? 1 : 0);
  preferences.Save();
}

ZiboSettingButtonController& AddSettingToggle(Node& parent, std::string name, std::string_view key,
                                              bool defaultToTrue) {
  Button& button = AddButton(parent, std::move(name)).Sized(120, Measure::CONTROL_HEIGHT);
  auto& toggle = button.GetNode().Add<ZiboSettingButtonController>();
  toggle.key = key;
  toggle.defaultToTrue = defaultToTrue;
  // Both pictures must be set before the first refresh, which uses them without a null check.
  toggle.onObject = &AddPicture(button, "On", "UI/ToggleOn").GetNode();
  toggle.offObject = &AddPicture(button, "Off", "UI/ToggleOff").GetNode();
  button.Bind(HANDLER(toggle, ToggleValue));
  return toggle;
}

ZiboSettingButtonController& AddSettingRow(Node& parent, const SettingChoice& choice) {
  Node& row = AddPlate(parent, "Choice", Plate::Row).Height(104).AsRow({.spacing = 18, .padding = {22, 0}});
  AddIcon(row, "Icon", choice.icon, 64);
  // The caption takes the spare width, which pushes the toggle to the row's right end.
  AddLabel(row, "Text", choice.caption, Type::BODY).SetAlign(Align::Left).Flex();
  return AddSettingToggle(row, "Toggle_" + std::string(choice.key), choice.key, choice.byDefault);
}

}  // namespace wendle
