// The skill index of the creature lab: every skill of the catalogue's ordinary parts at one level, narrowed by seven
// stepping filters and a search by name, shown one at a time with a pager. It reads the catalogue and changes nothing.
#pragma once

#include <array>
#include <vector>

#include "base/ref.h"
#include "data/catalogue/bases.h"
#include "data/catalogue/catalogue_list.h"
#include "engine/nodes/component.h"
#include "screens/team/skills/skill_card.h"
#include "widgets/controls/cyclic_stepper.h"

namespace wendle {

class FadeGroup;
class Label;
class TextField;

class SkillIndexController final : public Component {
 public:
  static constexpr int LEVEL_BUTTON_COUNT = 10;
  using Skills = std::vector<Ref<const ZiboSkillBase>>;

  void InitiateSkillIndex();
  void DisplaySkillIndex();
  // Without the click, for a screen that opens on the index.
  void ShowSkillIndex();
  void CloseSkillIndex();
  void HideSkillIndex();

  void PrevClassFilter();
  void NextClassFilter();
  void PrevTypeFilter();
  void NextTypeFilter();
  void PrevStageFilter();
  void NextStageFilter();
  void PrevActiveFilter();
  void NextActiveFilter();
  void PrevPassiveFilter();
  void NextPassiveFilter();
  void PrevTriggerEventFilter();
  void NextTriggerEventFilter();
  void PrevTriggerEffectFilter();
  void NextTriggerEffectFilter();
  void FilterNameValueChanged();
  void ResetFilters();
  void PrevPart();
  void NextPart();
  void SelectLevel(int levelIndex);

  void RefreshSkillIndex();
  void RefreshFilterText();
  void RefreshLevelSelection();
  // The whole filtering, which also writes the counter.
  void FilterSkillBaseList();
  void RefreshFilteredSkillCount();
  const Skills& FilteredSkills() const { return filteredZiboSkillBaseList_; }
  int ViewLevelIndex() const { return viewLevelIndex_; }
  int ViewPartIndex() const { return viewPartIndex_; }

  // Wired by the layout.
  Node* skillIndexRoot = nullptr;
  Node* skillIndexContentRoot = nullptr;
  SkillCard card;
  Node* emptyNotice = nullptr;
  CyclicStepper classFilter, partTypeFilter, stageFilter, activeFilter, passiveFilter, triggerEventFilter,
      triggerEffectFilter;
  Label* skillCountText = nullptr;
  TextField* filterNameInput = nullptr;
  std::array<Node*, LEVEL_BUTTON_COUNT> levelButtons{};
  std::array<Node*, LEVEL_BUTTON_COUNT> levelSelectedRoots{};

 private:
  enum Filter { Class, PartTypeFilter, Stage, Active, Passive, TriggerEvent, TriggerEffect, FILTER_COUNT };

  void StepFilter(Filter filter, int step);
  static int FilterCount(Filter filter);
  Skills InitiateListByStage() const;

  Entries<PartBase> partBaseList_;
  Skills filteredZiboSkillBaseList_;
  std::array<int, FILTER_COUNT> filterIndexes_{};
  int viewLevelIndex_ = 1;
  int viewPartIndex_ = 0;
};

// "SkillIndexPanel", hidden until the lab's button shows it.
SkillIndexController& BuildSkillIndex(Node& parent);

}  // namespace wendle
