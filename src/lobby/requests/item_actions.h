// The item actions that the forges, the inventory and the market share, described on top of ServerAction.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/records/account/account_item.h"
#include "lobby/requests/server_action.h"

namespace wendle {

// For a change whose reply does not list every changed item: the cached items are replaced from the server, and then
// `refresh` is refreshed. When they cannot be reloaded, `refresh` and `markOnFailure` are only marked, and the whole
// account reloads in the background.
struct ItemReload {
  LobbyUiScope refresh = LobbyUiScope::None;
  LobbyUiScope markOnFailure = LobbyUiScope::None;
};

template <class Response>
ServerAction<Response>& ReloadItemsAfter(ServerAction<Response>& action, ZiboLobbyController& lobby,
                                         ItemReload reload) {
  const auto failed = std::make_shared<bool>(false);
  const auto fallBack = [&lobby, reload, failed] {
    *failed = true;
    lobby.MarkDirty(reload.refresh | reload.markOnFailure);
    lobby.RefreshAccountAndSyncLobbySilently();
  };
  return action.ReloadItems(fallBack).Then([&lobby, reload, failed] {
    if (!*failed) lobby.RefreshUi(reload.refresh);
  });
}

// What one energy pack can give back of the energy spent today: its "Energy" entry, or any amount for a pack without
// a finite one. Nothing for another kind.
Yield EnergyPackYield(const ItemBaseObj& kind);

// Takes one piece of equipment out of every team: the question, the request, the teams patched at once, the items
// reloaded under the same key, and once the key is closed the "Removed from teams" popup with the piece and `after`.
// When the reply is lost or comes without its record, the popup shows the piece as the reloaded account holds it,
// once that shows it out of the teams.
struct Unequip {
  static constexpr std::string_view QUESTION = "Unequip this from all Teams?";
  static constexpr std::string_view BUSY_TEXT = "Removing...";
  static constexpr std::string_view TITLE = "REMOVED FROM TEAMS";

  std::string key;
  Ref<AccountItemObj> item;  // As it was when the player pressed.
  Handle<InlineBusyTarget> busy;
  std::string question = std::string(QUESTION);
  ItemReload reload{.refresh = LobbyUiScope::Header | LobbyUiScope::Team | LobbyUiScope::Items,
                    .markOnFailure = LobbyUiScope::Forge};
  std::function<void()> after;
};

void RemoveFromAllTeams(ZiboLobbyController& lobby, const Tracked* owner, Unequip unequip);

}  // namespace wendle
