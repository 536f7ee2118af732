// The base of components that layouts treat as their node: they can be placed, be a parent and be hidden.
#pragma once

#include "engine/nodes/node.h"

namespace wendle {

template <class Self, class Base = Component>
class Widget : public Base, public Placeable<Self> {
 public:
  operator Node&() const { return this->GetNode(); }

  void SetActive(bool active) { this->GetNode().SetActive(active); }
};

}  // namespace wendle
