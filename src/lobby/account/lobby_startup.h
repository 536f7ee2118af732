// Leads from the loading screen to a lobby that is ready, and out of the scene again.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include "data/records/envelopes.h"
#include "engine/routines/routine.h"
#include "lobby/hub_facet.h"

namespace wendle {

class LoadingController;

class LobbyStartup : private HubFacet {
 public:
  using HubFacet::HubFacet;

  LoadingController* loadingController = nullptr;

  // Settings, then the catalogue if the server has a newer one, then the account.
  void InitiateLoading();
  void InitiatePlayerZibos();
  bool IsAccountLoaded() const { return accountLoaded_; }

  // Only the first way out counts.
  void LeaveFor(std::string_view scene);
  bool IsLeaving() const { return leaving_; }
  void BackToLogin();
  // With a fresh catalogue.
  void ReloadLobby();

 private:
  void CheckSettings();
  void LoadCatalogue();
  void ApplyCatalogue();
  void LoadAccount();
  void FinishLoading();
  // Back to the sign-in, which tells the player why and waits for them.
  void FailLoading(std::string why);
  void PrepareScreens();
  // Once the loading panel is gone.
  Routine OnceUncovered(std::function<void()> show);
  Routine InitiatePlayerZibosNextFrame();

  bool accountLoaded_ = false;
  bool leaving_ = false;
};

}  // namespace wendle
