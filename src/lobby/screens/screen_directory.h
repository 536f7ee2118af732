// The feature screens that are attached to the hub.
#pragma once

#include <initializer_list>
#include <map>
#include "lobby/screens/lobby_screen.h"

namespace wendle {

class ScreenDirectory {
 public:
  using Screens = std::initializer_list<Screen>;

  // The screen must last as long as the scene.
  void Attach(Screen slot, LobbyScreen& screen) { attached_[slot] = &screen; }
  bool Has(Screen slot) const { return attached_.contains(slot); }
  // An empty slot answers with a screen that does nothing.
  LobbyScreen& operator[](Screen slot);

  bool IsOpen(Screen slot) const;
  bool IsAnyOpen(Screens slots) const;

  // In the given order.
  void Rebuild(Screens slots);
  void Hide(Screens slots);
  // Every open screen that draws from `scope`.
  void RefreshOpen(LobbyUiScope scope);
  // Every closed screen lets go of what it keeps only to show; answers how many records they let go of.
  std::size_t LetGoOfClosed();

 private:
  std::map<Screen, LobbyScreen*> attached_;
  LobbyScreen absent_;
};

}  // namespace wendle
