/*
 * Finds the attached screen for a slot and passes calls on to it, one by one or to all that are
 * open or closed. Whether a screen is open is read from its panel each time and not stored.
 */
#include "lobby/screens/screen_directory.h"

#include <algorithm>

#include "engine/nodes/node.h"

namespace wendle {

LobbyScreen& ScreenDirectory::operator[](Screen slot) { return Has(slot) ? *attached_.at(slot) : absent_; }

bool ScreenDirectory::IsOpen(Screen slot) const {
  // A screen without a panel counts as closed, so RefreshOpen skips it and LetGoOfClosed asks it.
  const Node* panel = Has(slot) ? attached_.at(slot)->Panel() : nullptr;
  return panel && panel->IsActiveInHierarchy();
}

bool ScreenDirectory::IsAnyOpen(Screens slots) const {
  return std::ranges::any_of(slots, [this](Screen slot) { return IsOpen(slot); });
}

void ScreenDirectory::Rebuild(Screens slots) {
  for (const Screen slot : slots) (*this)[slot].Rebuild();
}

void ScreenDirectory::Hide(Screens slots) {
  for (const Screen slot : slots) (*this)[slot].Hide();
}

std::size_t ScreenDirectory::LetGoOfClosed() {
  std::size_t records = 0;
  for (const auto& [slot, screen] : attached_) {
    if (!IsOpen(slot)) records += screen->LetGo();
  }
  return records;
}

void ScreenDirectory::RefreshOpen(LobbyUiScope scope) {
  // The map goes by the order of the Screen enum, not by the order of attaching.
  for (const auto& [slot, screen] : attached_) {
    if (Overlap(screen->Draws(), scope) && IsOpen(slot)) screen->Refresh();
  }
}

}  // namespace wendle
