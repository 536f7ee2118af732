/*
 * Makes a fixed row of level tabs once, then names, hides and marks them to suit the catalogue, so
 * Relabel can run again without building anything.
 */
#include "screens/modes/dojo/dojo_level_tabs.h"

#include "data/catalogue/battle_records.h"
#include "data/catalogue/zibo_database_helper.h"
#include "widgets/theme/kit.h"

namespace wendle {

void DojoLevelTabs::Relabel() const {
  const int levels = static_cast<int>(ZiboDatabaseHelper::GetGymBaseList().size());
  for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
    // Levels count from 1, so tab 2 asks for level 3. With three levels, tabs 3 and 4 get null and
    // are hidden.
    const Ref<const GymBaseObj> base = i < levels ? ZiboDatabaseHelper::GetGymBase(i + 1) : nullptr;
    tabs[i]->GetNode().SetActive(static_cast<bool>(base));
    if (base) CaptionOf(*tabs[i]).SetText(base->name);
  }
}

void DojoLevelTabs::Select(int index) const {
  for (int i = 0; i < static_cast<int>(tabs.size()); ++i) SetTabSelected(*tabs[i], i == index);
}

DojoLevelTabs AddDojoLevelTabs(Node& parent, const Tracked* owner, std::function<void(int)> select) {
  DojoLevelTabs levels;
  Node& row = AddRow(parent, "LevelTabs", {.spacing = Measure::SMALL_GAP}).Height(Measure::CONTROL_HEIGHT);
  for (int i = 0; i < DojoLevelTabs::MAX_TABS; ++i) {
    // The callback copies both the function and the index, as neither outlives this call.
    levels.tabs.push_back(&AddTab(row, "Button_Level" + std::to_string(i + 1), "Level " + std::to_string(i + 1),
                                  {owner, [select, i] { select(i); }})
                               .Width(270));
  }
  return levels;
}

}  // namespace wendle
