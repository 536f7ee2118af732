#include "battle/scene/hud/locked_switch.h"

#include "engine/motion/floating_text.h"
#include "engine/ui/button.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

// Still, so that it stays within the row.
const FloatingTextStyle NEED_STYLE{.text = Type::Outlined(30, Palette::GOLD), .seconds = 2.4f, .drift = {0, 0}};
constexpr std::string_view NEED_NAME = "SwitchNeed";

}  // namespace

// On the switches' row, over the switches, where it covers neither the board above them nor the cards beside them: a
// press on either says it in place of what either said before, rather than over it.
void LockedSwitch::OnClick(const Pointer&) {
  const Button* button = GetNode().Get<Button>();
  if (!button || button->IsInteractable()) return;
  for (Node* shown : effects_.Children()) {
    if (shown->Name() == NEED_NAME && !shown->IsDestroyed()) shown->Destroy();
  }
  const Rect row = GetNode().Parent()->WorldRect();
  SpawnFloatingText(effects_, row.Center(), need_, NEED_STYLE).SetName(std::string(NEED_NAME));
}

}  // namespace wendle
