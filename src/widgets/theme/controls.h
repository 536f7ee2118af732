// The themed controls. Each comes with a size that suits it, which a layout may change.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"

namespace wendle {

enum class Tone { Main, Confirm, Other, Quiet, Danger };

// With an icon, that stands to the left of the caption.
Button& AddTextButton(Node& parent, std::string name, std::string_view caption, Tone tone, Handler handler = {},
                      std::string_view icon = {});
Button& AddIconButton(Node& parent, std::string name, std::string_view icon, Tone tone, Handler handler = {},
                      float size = 80);
// An entry of the hub: a large icon with its caption across the lower edge.
Button& AddTile(Node& parent, std::string name, std::string_view icon, std::string_view caption, Handler handler = {});
// Starts unselected.
Button& AddTab(Node& parent, std::string name, std::string_view caption, Handler handler = {});

// For the buttons above: the caption ("Text"), and the changes of look.
Label& CaptionOf(Button& button);
void SetTone(Button& button, Tone tone);
void SetTabSelected(Button& tab, bool selected);

TextField& AddInput(Node& parent, std::string name, std::string_view placeholder = {});
Toggle& AddSwitch(Node& parent, std::string name);
Slider& AddSlider(Node& parent, std::string name);
Dropdown& AddDropdown(Node& parent, std::string name);

}  // namespace wendle
