/*
 * Converts between a slot text and an array of exactly three slots, writing an empty slot as
 * "null".
 */
#include "data/records/team/team_setup.h"

#include "base/text.h"

namespace wendle {

TeamSlots::Slots TeamSlots::Split(std::string_view text) {
  const auto pieces = wendle::Split(text, ',');
  Slots slots;
  // "a,,c,d" becomes "a", "null", "c": the fourth piece is dropped.
  for (std::size_t i = 0; i < COUNT; ++i) slots[i] = i < pieces.size() && !pieces[i].empty() ? pieces[i] : EMPTY;
  return slots;
}

std::string TeamSlots::Join(const Slots& slots) { return wendle::Join({slots.begin(), slots.end()}, ","); }

bool TeamSlots::IsFilled(std::string_view slot) { return !slot.empty() && slot != EMPTY; }

}  // namespace wendle
