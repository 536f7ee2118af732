// The catalogue's filter labels and the values that they select.
#include <algorithm>

#include "data/catalogue/table_entry.h"
#include "data/catalogue/zibo_database.h"
#include "data/catalogue/zibo_database_helper.h"

namespace wendle {
namespace {

// The mana filters work even with an asset that lacks them.
const Labels MANA_EFFECT_LABELS = {"All Effects", "Damage", "Heal", "Shield"};
// Runs parallel to MANA_EFFECT_LABELS: index 2 shows "Heal" and selects Heal. An entry added to
// one table needs its partner at the same position in the other.
const std::vector MANA_EFFECT_VALUES = {ManaCoreEffectType::None, ManaCoreEffectType::Damage, ManaCoreEffectType::Heal,
                                        ManaCoreEffectType::Shield};
const Labels MANA_COLOR_LABELS = {"All Colors", "Moon", "Star", "Sun", "All"};
// The last entry is the text "All", a choice of its own that is separate from "All Colors" at
// index 0.
const Labels MANA_COLOR_VALUES = {"", "Moon", "Star", "Sun", "All"};
const Labels MANA_GRADE_LABELS = {"All", "0", "1", "2", "3", "4", "5"};
// The values trail the index by one because index 0 stands for every grade: index 3 shows "2" and
// selects 2, while index 0 selects -1. Grade 0 is a real choice, so it cannot double as the mark
// for no filter.
const std::vector MANA_GRADE_VALUES = {-1, 0, 1, 2, 3, 4, 5};

// Hands back one of its arguments by reference, so both must outlive the call. The built-in tables
// last as long as the program; a temporary would leave the result dangling.
const Labels& LabelsOr(const Labels& labels, const Labels& builtIn) { return labels.empty() ? builtIn : labels; }

// The choice is made per index, not per table: whenever the asset has no entry there, the built-in
// table answers. The result is a copy, so the caller depends on neither table.
template <class T>
T ValueOr(const std::vector<T>& values, const std::vector<T>& builtIn, int index) {
  if (HasEntry(values, index)) return TableEntry(values, index);
  // Clamping makes every index valid for the built-in table: with the seven grades, index 9
  // becomes 6 and selects 5, and index -1 becomes 0 and selects -1. The built-in table must not be
  // empty, or the upper bound would fall below the lower one.
  return TableEntry(builtIn, std::clamp(index, 0, static_cast<int>(builtIn.size()) - 1));
}

}  // namespace

// Class, accessory and level filters have labels only; this group has no matching value getter
// here.
const Labels& ZiboDatabaseHelper::GetClassFilters() { return Asset().filters.classFilter; }

const Labels& ZiboDatabaseHelper::GetAccessoryRarityFilters() { return Asset().filters.accessoryRarityFilter; }

const Labels& ZiboDatabaseHelper::GetAccessoryTypeFilters() { return Asset().filters.accessoryTypeFilter; }

const Labels& ZiboDatabaseHelper::GetLevelFilters() { return Asset().filters.levelFilter; }

const Labels& ZiboDatabaseHelper::GetPartClassFilters() { return Asset().filters.partClassFilterText; }
// The label and value tables are separate in the asset, so the caller's index must come from
// GetPartClassFilters and both tables must keep the same order. There is no built-in table behind
// this getter or the other getters that call TableEntry directly.
ZiboClass ZiboDatabaseHelper::GetPartClassFilterValue(int index) {
  return TableEntry(Asset().filters.partClassFilterValue, index);
}

const Labels& ZiboDatabaseHelper::GetPartTypeFilters() { return Asset().filters.partTypeFilterText; }
PartType ZiboDatabaseHelper::GetPartTypeFilterValue(int index) {
  return TableEntry(Asset().filters.partTypeFilterValue, index);
}

const Labels& ZiboDatabaseHelper::GetPartStageFilters() { return Asset().filters.partStageFilterText; }
int ZiboDatabaseHelper::GetPartStageFilterValue(int index) {
  return TableEntry(Asset().filters.partStageFilterValue, index);
}

const Labels& ZiboDatabaseHelper::GetActiveFilters() { return Asset().filters.activeFilterText; }
ActiveSkillEffectType ZiboDatabaseHelper::GetActiveFilterValue(int index) {
  return TableEntry(Asset().filters.activeFilterValue, index);
}

const Labels& ZiboDatabaseHelper::GetPassiveFilters() { return Asset().filters.passiveFilterText; }
PassiveSkillEffectType ZiboDatabaseHelper::GetPassiveFilterValue(int index) {
  return TableEntry(Asset().filters.passiveFilterValue, index);
}

const Labels& ZiboDatabaseHelper::GetTriggerEventFilters() { return Asset().filters.triggerEventFilterText; }
TriggerEventType ZiboDatabaseHelper::GetTriggerEventFilterValue(int index) {
  return TableEntry(Asset().filters.triggerEventFilterValue, index);
}

const Labels& ZiboDatabaseHelper::GetTriggerEffectFilters() { return Asset().filters.triggerEffectFilterText; }
// Returns the active effect type because a trigger's effect is drawn from the same enum as an
// active skill's; only the event has an enum of its own.
ActiveSkillEffectType ZiboDatabaseHelper::GetTriggerEffectFilterValue(int index) {
  return TableEntry(Asset().filters.triggerEffectFilterValue, index);
}

const Labels& ZiboDatabaseHelper::GetPrimalEffectFilters() { return Asset().filters.primalEffectFilterText; }
PrimalEffectType ZiboDatabaseHelper::GetPrimalEffectFilterValue(int index) {
  return TableEntry(Asset().filters.primalEffectFilterValue, index);
}

const Labels& ZiboDatabaseHelper::GetPrimalTierFilters() { return Asset().filters.primalTierFilterText; }
// The tier is text and is returned as a copy, unlike the numeric grade below.
std::string ZiboDatabaseHelper::GetPrimalTierFilterValue(int index) {
  return TableEntry(Asset().filters.primalTierFilterValue, index);
}

const Labels& ZiboDatabaseHelper::GetPrimalGradeFilters() { return Asset().filters.primalGradeFilterText; }
int ZiboDatabaseHelper::GetPrimalGradeFilterValue(int index) {
  return TableEntry(Asset().filters.primalGradeFilterValue, index);
}

const Labels& ZiboDatabaseHelper::GetManaEffectFilters() {
  // Labels and values fall back independently: an asset with labels but no values still shows its
  // own labels, while the built-in table supplies the values. Its labels then have to follow the
  // built-in order.
  return LabelsOr(Asset().filters.manaEffectFilterText, MANA_EFFECT_LABELS);
}
ManaCoreEffectType ZiboDatabaseHelper::GetManaEffectFilterValue(int index) {
  // Without asset values, index 1 selects Damage and any index above 3 selects Shield.
  return ValueOr(Asset().filters.manaEffectFilterValue, MANA_EFFECT_VALUES, index);
}

const Labels& ZiboDatabaseHelper::GetManaColorFilters() {
  return LabelsOr(Asset().filters.manaColorFilterText, MANA_COLOR_LABELS);
}
std::string ZiboDatabaseHelper::GetManaColorFilterValue(int index) {
  return ValueOr(Asset().filters.manaColorFilterValue, MANA_COLOR_VALUES, index);
}

const Labels& ZiboDatabaseHelper::GetManaGradeFilters() {
  return LabelsOr(Asset().filters.manaGradeFilterText, MANA_GRADE_LABELS);
}
int ZiboDatabaseHelper::GetManaGradeFilterValue(int index) {
  // The built-in values include -1 for all grades, so a caller must treat that as no restriction
  // and not as a grade to match.
  return ValueOr(Asset().filters.manaGradeFilterValue, MANA_GRADE_VALUES, index);
}

const Labels& ZiboDatabaseHelper::GetMetaEffectFilters() { return Asset().filters.metaEffectFilterText; }
MetaTraitType ZiboDatabaseHelper::GetMetaEffectFilterValue(int index) {
  return TableEntry(Asset().filters.metaEffectFilterValue, index);
}

const Labels& ZiboDatabaseHelper::GetMetaTypeFilters() { return Asset().filters.metaTypeFilterText; }
std::string ZiboDatabaseHelper::GetMetaTypeFilterValue(int index) {
  return TableEntry(Asset().filters.metaTypeFilterValue, index);
}

const Labels& ZiboDatabaseHelper::GetMetaGradeFilters() { return Asset().filters.metaGradeFilterText; }
int ZiboDatabaseHelper::GetMetaGradeFilterValue(int index) {
  return TableEntry(Asset().filters.metaGradeFilterValue, index);
}

}  // namespace wendle
