/*
 * Builds the list of skills for one level, narrows it by the filters and puts one of them on the
 * card. The filter indexes, the viewed level and the position in the list are the state; the
 * handlers change these and then call RefreshSkillIndex, which rebuilds the list from the
 * catalogue and redraws. InitiateSkillIndex comes first, as it loads the parts that the list is
 * made from, and it needs the layout's pointers and steppers to be wired.
 */
#include "screens/team/skill_index/skill_index_controller.h"

#include <algorithm>

#include "base/text.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/rules/skill_desc_helper.h"
#include "engine/ui/text_field.h"
#include "widgets/controls/cyclic_index.h"
#include "widgets/theme/kit.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

using Db = ZiboDatabaseHelper;
constexpr auto CHIMERA = "Chimera";

// The cases follow the order of the class's Filter enum, which is private and cannot be named from
// here, so a change to that order must be made here too. The default serves the last one,
// TriggerEffect.
const Db::Labels& LabelsOf(int filter) {
  switch (filter) {
    case 0: return Db::GetPartClassFilters();
    case 1: return Db::GetPartTypeFilters();
    case 2: return Db::GetPartStageFilters();
    case 3: return Db::GetActiveFilters();
    case 4: return Db::GetPassiveFilters();
    case 5: return Db::GetTriggerEventFilters();
    default: return Db::GetTriggerEffectFilters();
  }
}

// Copies the references that pass and keeps their order. Each entry is dereferenced, so the list
// must hold no null; InitiateListByStage sees to that by adding only skills that it found.
template <class Keep>
SkillIndexController::Skills Kept(const SkillIndexController::Skills& skills, Keep keep) {
  SkillIndexController::Skills kept;
  for (const auto& skill : skills) {
    if (keep(*skill)) kept.push_back(skill);
  }
  return kept;
}

}  // namespace

// The number of labels is also the range that StepFilter steps through, so a filter's labels and
// its values in the catalogue have to share the same indexes.
int SkillIndexController::FilterCount(Filter filter) { return static_cast<int>(LabelsOf(filter).size()); }

// Goes back to level 1, the first skill and the first entry of every filter. Text in the search
// box is left as it is and still narrows the list.
void SkillIndexController::InitiateSkillIndex() {
  partBaseList_ = Db::GetOriginalPartBaseList();
  filterIndexes_.fill(0);
  viewLevelIndex_ = 1;
  viewPartIndex_ = 0;
  RefreshFilterText();
  RefreshSkillIndex();
  RefreshLevelSelection();
}

void SkillIndexController::DisplaySkillIndex() {
  PlayClick();
  ShowSkillIndex();
}

void SkillIndexController::ShowSkillIndex() { LobbyUiTransitionUtility::Show(skillIndexRoot); }

void SkillIndexController::CloseSkillIndex() {
  PlayClick();
  HideSkillIndex();
}

void SkillIndexController::HideSkillIndex() { LobbyUiTransitionUtility::Hide(skillIndexRoot); }

void SkillIndexController::RefreshFilterText() {
  // In the order of the Filter enum, because one loop index picks the stepper, its labels and its
  // stored index.
  const std::array steppers = {&classFilter,   &partTypeFilter,     &stageFilter,        &activeFilter,
                               &passiveFilter, &triggerEventFilter, &triggerEffectFilter};
  for (int filter = 0; filter < FILTER_COUNT; ++filter) {
    const auto& labels = LabelsOf(filter);
    const int index = filterIndexes_[filter];
    // An index outside the labels, as with an empty label list, shows blank text instead of
    // reading past the end.
    steppers[filter]->SetText(index >= 0 && index < std::ssize(labels) ? labels[index] : "");
  }
}

// The order matters: the level is clamped before the list is built for it, and the position is
// clamped after, against the new size.
void SkillIndexController::RefreshSkillIndex() {
  viewLevelIndex_ = std::clamp(viewLevelIndex_, 1, Db::GetMaxPartLevel());
  RefreshFilterText();
  // Hidden first and shown again only at the end, so that the early return for an empty list
  // leaves no old skill in view.
  skillIndexContentRoot->SetActive(false);
  FilterSkillBaseList();
  // A change of level keeps the position, though the list may now be shorter.
  viewPartIndex_ = ClampIndex(viewPartIndex_, static_cast<int>(filteredZiboSkillBaseList_.size()));
  // FilterSkillBaseList has already written the counter, but with the position from before the
  // clamp, so it is written again.
  RefreshFilteredSkillCount();
  emptyNotice->SetActive(filteredZiboSkillBaseList_.empty());
  if (filteredZiboSkillBaseList_.empty()) return;
  const ZiboSkillBase& skill = *filteredZiboSkillBaseList_[viewPartIndex_];
  const PartBase& partBase = skill.partBase.OrEmpty();
  card.SetSkillBase(skill, partBase, SkillDescHelper::GetEvoLevel(partBase.partId), false);
  skillIndexContentRoot->SetActive(true);
}

// Stage comes first because it decides which part ids are looked up at all; the other filters only
// drop entries from this list. Value 0 takes both stages, so three ordinary parts give up to six
// skills, while 1 or 2 gives up to three.
SkillIndexController::Skills SkillIndexController::InitiateListByStage() const {
  const int stage = Db::GetPartStageFilterValue(filterIndexes_[Stage]);
  Skills skills;
  const auto add = [&](const std::string& partId) {
    const auto partBase = Db::GetPartBase(partId);
    if (!partBase) return;
    // The list expects a skill for every part at every level; a gap in the catalogue is passed over.
    if (const auto skill = Db::GetZiboSkillBase(partBase, viewLevelIndex_)) skills.push_back(skill);
  };
  for (const auto& partBase : partBaseList_) {
    if (!partBase || partBase->specialType == CHIMERA) continue;
    // The list holds a part under one id, from which the id of the wanted stage is derived. The
    // two stages of a part thus end up next to each other.
    if (stage == 0 || stage == 1) add(SkillDescHelper::GetPartId(partBase->partId, 1));
    if (stage == 0 || stage == 2) add(SkillDescHelper::GetPartId(partBase->partId, 2));
  }
  return skills;
}

// The filters add up: a skill must pass every one that is set, and a value of None leaves the list
// untouched. The position is not adjusted here, so a caller that indexes the list afterwards has
// to clamp it first, as RefreshSkillIndex does.
void SkillIndexController::FilterSkillBaseList() {
  Skills skills = InitiateListByStage();
  const ZiboClass ziboClass = Db::GetPartClassFilterValue(filterIndexes_[Class]);
  if (ziboClass != ZiboClass::None)
    skills = Kept(skills, [&](const auto& skill) { return skill.partBase && skill.partBase->partClass == ziboClass; });
  const PartType partType = Db::GetPartTypeFilterValue(filterIndexes_[PartTypeFilter]);
  if (partType != PartType::None)
    skills = Kept(skills, [&](const auto& skill) { return skill.partBase && skill.partBase->partType == partType; });
  const auto active = Db::GetActiveFilterValue(filterIndexes_[Active]);
  if (active != ActiveSkillEffectType::None) {
    skills = Kept(skills, [&](const auto& skill) {
      // One matching effect is enough, whatever else the skill does.
      return std::ranges::any_of(skill.activeEffects, [&](const auto& e) { return e.activeEffectType == active; });
    });
  }
  const auto passive = Db::GetPassiveFilterValue(filterIndexes_[Passive]);
  if (passive != PassiveSkillEffectType::None) {
    skills = Kept(skills, [&](const auto& skill) {
      return std::ranges::any_of(skill.passiveEffects, [&](const auto& e) { return e.passiveEffectType == passive; });
    });
  }
  // Event and effect are tested in separate passes, so a skill stays when one of its triggers has
  // the event and a different one has the effect.
  const auto event = Db::GetTriggerEventFilterValue(filterIndexes_[TriggerEvent]);
  if (event != TriggerEventType::None) {
    skills = Kept(skills, [&](const auto& skill) {
      return std::ranges::any_of(skill.triggerEffects, [&](const auto& e) { return e.triggerEventType == event; });
    });
  }
  const auto effect = Db::GetTriggerEffectFilterValue(filterIndexes_[TriggerEffect]);
  if (effect != ActiveSkillEffectType::None) {
    skills = Kept(skills, [&](const auto& skill) {
      return std::ranges::any_of(skill.triggerEffects, [&](const auto& e) { return e.triggerEffectType == effect; });
    });
  }
  // Both sides are lowered, so case does not matter. The name searched is the part's, and a skill
  // without a part base drops out.
  if (const std::string search = ToLower(filterNameInput->Text()); !search.empty()) {
    skills = Kept(skills, [&](const auto& skill) {
      return skill.partBase && Contains(ToLower(skill.partBase->partName), search);
    });
  }
  filteredZiboSkillBaseList_ = std::move(skills);
  RefreshFilteredSkillCount();
}

void SkillIndexController::RefreshFilteredSkillCount() {
  const int count = static_cast<int>(filteredZiboSkillBaseList_.size());
  // The position counts from 0 and the text from 1: index 0 of 12 reads "[1/12]".
  skillCountText->SetText(count == 0 ? ""
                                     : "[" + std::to_string(viewPartIndex_ + 1) + "/" + std::to_string(count) + "]");
}

// A new filter value gives a different list, so the view starts again at its first skill. Changing
// the level keeps the position instead.
void SkillIndexController::StepFilter(Filter filter, int step) {
  const int count = FilterCount(filter);
  filterIndexes_[filter] = StepCyclicIndex(filterIndexes_[filter], step, count);
  viewPartIndex_ = 0;
  RefreshSkillIndex();
}

void SkillIndexController::PrevClassFilter() { StepFilter(Class, -1); }
void SkillIndexController::NextClassFilter() { StepFilter(Class, 1); }
void SkillIndexController::PrevTypeFilter() { StepFilter(PartTypeFilter, -1); }
void SkillIndexController::NextTypeFilter() { StepFilter(PartTypeFilter, 1); }
void SkillIndexController::PrevStageFilter() { StepFilter(Stage, -1); }
void SkillIndexController::NextStageFilter() { StepFilter(Stage, 1); }
void SkillIndexController::PrevActiveFilter() { StepFilter(Active, -1); }
void SkillIndexController::NextActiveFilter() { StepFilter(Active, 1); }
void SkillIndexController::PrevPassiveFilter() { StepFilter(Passive, -1); }
void SkillIndexController::NextPassiveFilter() { StepFilter(Passive, 1); }
void SkillIndexController::PrevTriggerEventFilter() { StepFilter(TriggerEvent, -1); }
void SkillIndexController::NextTriggerEventFilter() { StepFilter(TriggerEvent, 1); }
void SkillIndexController::PrevTriggerEffectFilter() { StepFilter(TriggerEffect, -1); }
void SkillIndexController::NextTriggerEffectFilter() { StepFilter(TriggerEffect, 1); }

void SkillIndexController::FilterNameValueChanged() {
  viewPartIndex_ = 0;
  RefreshSkillIndex();
}

void SkillIndexController::ResetFilters() {
  filterIndexes_.fill(0);
  filterNameInput->SetText("");
  viewPartIndex_ = 0;
  RefreshSkillIndex();
}

// Paging an empty list stays at 0.
void SkillIndexController::PrevPart() {
  // Steps by the size of the list as last filtered; the refresh then rebuilds that list under the
  // same filters.
  viewPartIndex_ = PrevCyclicIndex(viewPartIndex_, static_cast<int>(filteredZiboSkillBaseList_.size()));
  RefreshSkillIndex();
}

void SkillIndexController::NextPart() {
  viewPartIndex_ = NextCyclicIndex(viewPartIndex_, static_cast<int>(filteredZiboSkillBaseList_.size()));
  RefreshSkillIndex();
}

void SkillIndexController::SelectLevel(int levelIndex) {
  viewLevelIndex_ = std::clamp(levelIndex, 1, Db::GetMaxPartLevel());
  RefreshSkillIndex();
  // RefreshSkillIndex does not touch the level buttons, so they are redrawn here, once the level
  // is settled.
  RefreshLevelSelection();
}

void SkillIndexController::RefreshLevelSelection() {
  const int maxLevel = Db::GetMaxPartLevel();
  for (int index = 0; index < LEVEL_BUTTON_COUNT; ++index) {
    const int level = index + 1;
    if (levelButtons[index]) levelButtons[index]->SetActive(level <= maxLevel);
    // A button may be left unwired, hence the null tests. With a maximum of 8, the buttons for 9
    // and 10 are hidden along with their markers.
    if (levelSelectedRoots[index]) levelSelectedRoots[index]->SetActive(level == viewLevelIndex_ && level <= maxLevel);
  }
}

}  // namespace wendle
