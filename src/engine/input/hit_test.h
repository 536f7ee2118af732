// Finds what lies under the pointer.
#pragma once

#include "engine/nodes/node.h"

namespace wendle {

// The topmost node at a world position that catches the pointer: one with a picture or an input handler.
Node* HitTest(Node& root, Vec2 position);

// The node whose handlers a press at that position reaches: the hit one or its nearest ancestor that has any.
Node* PressTarget(Node& root, Vec2 position);

}  // namespace wendle
