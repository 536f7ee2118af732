/*
 * Sets the fade group of a node, adding one if needed, and its button too if it has one.
 */
#include "screens/modes/button_group.h"

#include "engine/nodes/node.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"

namespace wendle {

void SetButtonGroupEnabled(Node& group, bool enabled, float offAlpha) {
  FadeGroup& fade = group.GetOrAdd<FadeGroup>();
  fade.alpha = enabled ? 1 : offAlpha;
  fade.interactable = enabled;
  if (Button* button = group.Get<Button>()) button->SetInteractable(enabled);
}

}  // namespace wendle
