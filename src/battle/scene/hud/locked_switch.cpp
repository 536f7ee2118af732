#include "battle/scene/hud/locked_switch.h"

#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float NEED_SECONDS = 2.4f;
constexpr float FADE_SHARE = 0.3f;  // Of its time, at the end.
constexpr std::string_view NEED_NAME = "SwitchNeed";

// Stands for its time, then fades out and goes.
class Passing final : public Component {
 public:
  explicit Passing(FadeGroup& fade) : fade_(fade) {}

 private:
  void OnUpdate() override {
    if (!life_.Step()) return GetNode().Destroy();
    fade_.alpha = Clamp01((1 - life_.Value()) / FADE_SHARE);
  }

  FadeGroup& fade_;
  Tween life_{NEED_SECONDS};
};

}  // namespace

// On a plate of its own in its place, clear of the switches' labels: a press on either says it in place of what either
// said before, rather than over it.
void LockedSwitch::OnClick(const Pointer&) {
  const Button* button = GetNode().Get<Button>();
  if (!button || button->IsInteractable()) return;
  for (Node* shown : place_.Children()) {
    if (shown->Name() == NEED_NAME && !shown->IsDestroyed()) shown->Destroy();
  }
  Node& plate = AddPlate(place_, std::string(NEED_NAME), Plate::Pill)
                    .AsRow({.padding = {28, 4}})
                    .GetNode()
                    .Anchor(Align::Center)
                    .FitContent(Axes::Horizontal);
  AddLabel(plate, "Text", need_, Type::Outlined(30, Palette::GOLD));
  plate.Add<Passing>(plate.Add<FadeGroup>());
}

}  // namespace wendle
