/*
 * Searches the node tree for a button, downwards by the method it is bound to or upwards from a
 * picture, and gives its world rectangle, with null or an empty optional when nothing is found.
 */
#include "screens/team/guidance/button_search.h"

#include "engine/ui/button.h"
#include "engine/ui/picture.h"

namespace wendle {

Button* FindButtonWithMethod(const Node& root, std::string_view method, const Tracked* target, Search search) {
  if (method.empty()) return nullptr;
  Button* first = nullptr;
  for (Button* button : root.FindAllInChildren<Button>(search)) {
    if (!button->IsBoundTo(method)) continue;
    // A match on the target ends the search at once; a match on the method alone is only
    // remembered, since a later button may still fit better.
    if (target && button->IsBoundTo(method, target)) return button;
    if (!first) first = button;
  }
  return first;
}

std::optional<Rect> RectOf(const Button* button) {
  if (!button) return std::nullopt;
  return button->GetNode().WorldRect();
}

std::optional<Rect> GetButtonRectFromImage(const Picture* image) {
  if (!image) return std::nullopt;
  if (const Button* button = image->GetNode().FindInParents<Button>()) return RectOf(button);
  return image->GetNode().WorldRect();
}

}  // namespace wendle
