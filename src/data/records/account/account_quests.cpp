/*
 * Reads and raises claim counters picked by quest type name, and finds a quest entry by its type.
 */
#include "data/records/account/account_quests.h"

#include <stdexcept>

#include "base/lists.h"
#include "base/numbers.h"
#include "data/records/field_lookup.h"

namespace wendle {
namespace {

// The record's `int` fields are exactly the members of QuestBaseType.
template <class Claims>
auto& CounterOf(Claims& claims, std::string_view typeName) {
  // `Claims` is deduced as const for the getter and as mutable for the increase, so one lookup
  // serves both.
  auto* counter = FindIntField(claims, typeName);
  if (!counter) throw std::invalid_argument("Unknown quest type '" + std::string(typeName) + "'");
  return *counter;
}

}  // namespace

int AccountQuestClaimObj::GetSequenceClaimByType(std::string_view typeName) const { return CounterOf(*this, typeName); }

void AccountQuestClaimObj::IncreaseSequenceClaimByType(std::string_view typeName) {
  int& counter = CounterOf(*this, typeName);
  // At the top of the `int` range the counter stays put instead of wrapping.
  counter = SaturatingAdd(counter, 1);
}

Ref<AccountQuestObj> AccountQuestObjList::GetAccountQuestByType(std::string_view type) const {
  return FindBy(items, &AccountQuestObj::type, type);
}

}  // namespace wendle
