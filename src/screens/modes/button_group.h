// Turns a button on or off together with its look, as the dojo panels' buttons do.
#pragma once

namespace wendle {

class Node;

// Off is dimmed to `offAlpha` and takes no press.
void SetButtonGroupEnabled(Node& group, bool enabled, float offAlpha = 0.5f);

}  // namespace wendle
