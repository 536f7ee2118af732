// An on-off button that owns one key of the preferences.
#pragma once

#include <string>
#include <string_view>

#include "engine/nodes/widget.h"
#include "engine/signal.h"

namespace wendle {

class ZiboSettingButtonController final : public Widget<ZiboSettingButtonController> {
 public:
  std::string key;
  bool defaultToTrue = true;
  bool triggerToggleEventOnStart = false;
  Node* onObject = nullptr;
  Node* offObject = nullptr;
  Signal<> afterToggleEvent;

  bool IsOn() const { return isOn_; }
  void ToggleValue();
  // Shows the stored value, storing the default first when there is none.
  void RefreshToggle();
  void TriggerToggleEvent() { afterToggleEvent.Emit(); }

 private:
  void OnStart() override;
  void Store(bool on);

  bool isOn_ = false;
};

ZiboSettingButtonController& AddSettingToggle(Node& parent, std::string name, std::string_view key,
                                              bool defaultToTrue = true);

struct SettingChoice {
  std::string_view key;
  std::string_view caption;
  std::string_view icon;
  bool byDefault = true;
};

// A row with an icon, a caption and the toggle "Toggle_<key>".
ZiboSettingButtonController& AddSettingRow(Node& parent, const SettingChoice& choice);

}  // namespace wendle
