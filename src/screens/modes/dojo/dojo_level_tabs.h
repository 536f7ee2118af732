// The level tabs of the dojo lists: tab i shows the dojos of level i + 1, under the name of that level's kind.
#pragma once

#include <functional>
#include <vector>

namespace wendle {

class Button;
class Node;
class Tracked;

struct DojoLevelTabs {
  static constexpr int MAX_TABS = 5;

  // A level beyond the last tab has none.
  std::vector<Button*> tabs;

  // Labels each tab with its level's name, and hides the tabs that no level fills.
  void Relabel() const;
  void Select(int index) const;
};

// "LevelTabs", with "Button_Level1" and on.
DojoLevelTabs AddDojoLevelTabs(Node& parent, const Tracked* owner, std::function<void(int)> select);

}  // namespace wendle
