#include "battle/scene/hud/locked_switch.h"

#include "engine/motion/floating_text.h"
#include "engine/ui/button.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

const FloatingTextStyle NEED_STYLE{.text = Type::Outlined(34, Palette::GOLD), .seconds = 2.4f, .drift = {0, 30}};
constexpr std::string_view NEED_NAME = "SwitchNeed";
constexpr float ABOVE = 36;

}  // namespace

// Over the middle of the switches' row: a press on either says it in place of what either said before, rather than
// over it.
void LockedSwitch::OnClick(const Pointer&) {
  const Button* button = GetNode().Get<Button>();
  if (!button || button->IsInteractable()) return;
  for (Node* shown : effects_.Children()) {
    if (shown->Name() == NEED_NAME && !shown->IsDestroyed()) shown->Destroy();
  }
  const Rect row = GetNode().Parent()->WorldRect();
  SpawnFloatingText(effects_, {row.Center().x, row.max.y + ABOVE}, need_, NEED_STYLE).SetName(std::string(NEED_NAME));
}

}  // namespace wendle
