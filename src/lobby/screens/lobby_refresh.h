// Keeps the screens in step with the session cache. A closed screen is only marked, and catches up when it opens.
#pragma once

#include "lobby/hub_facet.h"
#include "lobby/screens/lobby_screen.h"
#include "lobby/screens/lobby_ui_scope.h"
#include "lobby/screens/screen_directory.h"

namespace wendle {

class LobbyRefresh : private HubFacet {
 public:
  using HubFacet::HubFacet;

  // The header and every screen, open or not. Nothing before the account is loaded.
  void SyncLobbyUI();
  void RefreshUi(LobbyUiScope scope, bool forceHidden = false);
  // For a screen that is about to open.
  void RefreshIfDirty(LobbyUiScope scope);

  void MarkDirty(LobbyUiScope scope) { dirtyScopes_ = dirtyScopes_ | scope; }
  void ClearDirty(LobbyUiScope scope) { dirtyScopes_ = Without(dirtyScopes_, scope); }
  bool HasDirtyScope(LobbyUiScope scope) const { return Overlap(dirtyScopes_, scope); }

  void RefreshForgeUi();
  bool IsAnyForgePanelVisible() const;
  void RefreshSeasonInfo();
  void RefreshZiboData();
  void LoadStageSelection();
  void HideOpenPanelsForGuidance();

 private:
  // These answer whether the area is now up to date.
  bool RefreshArea(LobbyUiScope area, bool forced);
  bool RebuildIfOpen(Screen screen, bool forced);
  // As RebuildIfOpen, but an open screen that draws from the area is left to the pass over the open screens.
  bool RebuildUnlessRedrawnFrom(Screen screen, LobbyUiScope area, bool forced);
  // For a screen that redraws itself while open, as what it draws is refreshed: the hidden one, when forced.
  bool RebuildIfHidden(Screen screen, bool forced);
  bool RebuildOrRecount(Screen screen, bool forced);
  bool RefreshQuests(bool forced);
  bool RefreshForges(bool forced);
  bool RefreshMarketplace(bool forced);
  bool RefreshDojo(bool forced);
  bool RefreshExplore(bool forced);

  void RefreshTeam();
  void RefreshHeader();
  // Whether the pass over the open screens brings it up to date: it is open, and says what it draws.
  bool IsRedrawnInPlace(Screen screen);
  void RebuildUnlessRedrawn(ScreenDirectory::Screens screens);
  void RefreshUnlessRedrawn(ScreenDirectory::Screens screens);

  LobbyUiScope dirtyScopes_ = LobbyUiScope::None;
};

}  // namespace wendle
