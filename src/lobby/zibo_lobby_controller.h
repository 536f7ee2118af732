// The hub of the lobby scene: loads the account, drives the feature screens and stands between them and the server.
#pragma once

#include "engine/nodes/component.h"
#include "lobby/account/account_sync.h"
#include "lobby/account/lobby_startup.h"
#include "lobby/account/session_watch.h"
#include "lobby/actions/battle_starts.h"
#include "lobby/actions/daily_blessing.h"
#include "lobby/actions/web_store.h"
#include "lobby/home/lobby_entries.h"
#include "lobby/home/lobby_header.h"
#include "lobby/home/team_preview.h"
#include "lobby/popups/lobby_dialogs.h"
#include "lobby/requests/request_gate.h"
#include "lobby/screens/board_loading.h"
#include "lobby/screens/lobby_hooks.h"
#include "lobby/screens/lobby_refresh.h"
#include "lobby/screens/screen_directory.h"

namespace wendle {

class ConfirmationController;
class InfoPanelController;
class InputTextController;
class ObtainedController;
class WebPanelController;

// Each base keeps one topic and documents its own operations; screens reach all of them through this one object. The
// hub includes no screen's header: it knows them as `screens` and `hooks`, which the scene fills.
class ZiboLobbyController final : public Component,
                                  public LobbyStartup,
                                  public AccountSync,
                                  public SessionWatch,
                                  public RequestGate,
                                  public LobbyRefresh,
                                  public LobbyHeader,
                                  public TeamPreview,
                                  public LobbyEntries,
                                  public LobbyDialogs,
                                  public DailyBlessing,
                                  public BattleStarts,
                                  public BoardLoading,
                                  public WebStore {
 public:
  ZiboLobbyController();

  ScreenDirectory screens;
  LobbyHooks hooks;

  // Where screens are built: windows lie below the header, popups above it and below the shared ones.
  Node* windowLayer = nullptr;
  Node* popupLayer = nullptr;
  Node* seasonInfoSlot = nullptr;
  // Holds the lobby's buttons.
  Node* safeArea = nullptr;

  ConfirmationController* confirmationController = nullptr;
  InputTextController* inputTextController = nullptr;
  ObtainedController* obtainedController = nullptr;
  InfoPanelController* infoPanelController = nullptr;
  WebPanelController* webPanelController = nullptr;

  void SetSafeArea();
  void SetNoSafeArea();

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnFocusChanged(bool focused);
  void TickSeasonInfo();

  double nextSeasonInfoRefreshAt_ = 0;
};

// The hub with its own layout and popups, and no feature screen yet.
ZiboLobbyController& BuildLobby(Node& root);

}  // namespace wendle
