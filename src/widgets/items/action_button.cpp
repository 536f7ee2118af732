/*
 * Sets the idle look of a button from one flag, doing nothing without a target; a disabled button
 * also lets presses through to what lies beneath.
 */
#include "widgets/items/action_button.h"

namespace wendle {

void SetActionEnabled(const Handle<InlineBusyTarget>& target, bool enabled, float dimmedAlpha) {
  if (!target) return;
  target->SetIdleState({.alpha = enabled ? 1 : dimmedAlpha,
                        .interactable = enabled,
                        .blocksRaycasts = enabled,
                        .selectableInteractable = enabled});
}

}  // namespace wendle
