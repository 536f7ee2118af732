// Looks over the canvas for what is shown, and for what is wrong with it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace wendle {

// Active, and not faded out altogether.
bool IsOnShow(const Node& node);

// The part of the node's world rectangle that neither a mask nor the window's edge cuts off.
Rect VisibleRect(const Node& node);

// What a player sees of the node: of a label only the part of its rectangle that its lines take.
Rect DrawnRect(const Node& node);

// The nodes that a path as `Stage` takes it leads to, the shown ones first. `ActiveOnly` gives only those.
std::vector<Node*> MatchPath(std::string_view path, Search search = Search::IncludeInactive);

template <class T>
std::vector<T*> ShownComponents() {
  std::vector<T*> components = Engine::Canvas().FindAllInChildren<T>(Search::ActiveOnly);
  std::erase_if(components, [](T* component) { return !component->IsEnabled() || !IsOnShow(component->GetNode()); });
  return components;
}

// What a panel shows, written so that two can be compared: each text and picture on show in it, and whether each of its
// controls can be pressed, in the order in which they stand in the tree.
std::string DrawnState(const Node& panel);

// Missing pictures and glyphs, texts that spill out of their box, and controls that stick out of the window.
std::vector<std::string> FindVisualFaults();

}  // namespace wendle
