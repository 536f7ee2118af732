/*
 * Makes a node of fixed size that carries the press handler, ready to have the button added inside
 * it.
 */
#include "widgets/controls/off_reason.h"

#include "engine/nodes/node.h"

namespace wendle {

Node& AddOffReasonPlace(Node& parent, std::string name, float width, float height, Handler explain) {
  Node& place = parent.AddChild(std::move(name)).Sized(width, height);
  place.Add<OffReason>(std::move(explain));
  return place;
}

}  // namespace wendle
