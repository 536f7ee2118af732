// The controls that the forges' layouts share: a filter that steps round its labels, an action button that takes its
// share of a row, and the refund written under an action's caption.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/handler.h"
#include "widgets/controls/cyclic_stepper.h"
#include "widgets/theme/controls.h"

namespace wendle {

class Label;
class Node;

inline constexpr float FORGE_ACTION_HEIGHT = 84;

// A stepper that takes its share of the row.
CyclicStepper AddFilterStepper(Node& row, std::string name, Handler prev, Handler next);
Node& AddForgeAction(Node& parent, std::string name, std::string_view caption, Tone tone, Handler handler);
// "Text_Return", in green along the button's lower edge.
Label& AddActionReturn(Node& button);

}  // namespace wendle
