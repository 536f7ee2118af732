// Finds the button that the quest guidance is to point at by the name of the method that it calls.
#pragma once

#include <optional>
#include <string_view>

#include "engine/geometry.h"
#include "engine/nodes/node.h"

namespace wendle {

class Button;
class Picture;

// A button under `root` whose listener calls `method` on `target` wins; else the first that calls `method` at all.
// With `ActiveOnly`, buttons that are not active in the scene are skipped.
Button* FindButtonWithMethod(const Node& root, std::string_view method, const Tracked* target, Search search);

// The rectangle of a button, when there is one.
std::optional<Rect> RectOf(const Button* button);
// The rectangle of the nearest button at or above the picture, or of the picture itself.
std::optional<Rect> GetButtonRectFromImage(const Picture* image);

}  // namespace wendle
