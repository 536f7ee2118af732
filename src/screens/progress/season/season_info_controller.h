// The season's line in the lobby: which season runs or comes next, how long it has, and the player's level in it.
#pragma once

#include <string>

#include "base/ref.h"
#include "engine/nodes/component.h"
#include "lobby/screens/lobby_screen.h"

namespace wendle {

class Bar;
class Label;
class Picture;
class ZiboLobbyController;
struct SeasonEntryObj;

struct CurrentSeason {
  Ref<const SeasonEntryObj> entry;  // Null when no season runs or is to come.
  std::string countdown;            // "Starts in ..." or "Ends in ...".
};

class SeasonInfoController final : public Component, public LobbyScreen {
 public:
  ZiboLobbyController* lobbyController = nullptr;
  Node* widgetRoot = nullptr;
  Label* seasonNameText = nullptr;
  Label* countdownText = nullptr;
  Label* levelText = nullptr;
  Bar* pointSlider = nullptr;
  Label* pointText = nullptr;
  Node* passOnRoot = nullptr;
  Picture* passOnImage = nullptr;
  Node* passOffRoot = nullptr;
  Picture* passOffImage = nullptr;

  void Refresh() override { RefreshSeasonInfo(); }
  void Hide() override { HideSeasonInfo(); }

  void RefreshSeasonInfo();
  void HideSeasonInfo();
  void DisplaySeasonInfoImage();

  // The first season of the catalogue that is to come or that runs now, whichever is listed first.
  static CurrentSeason GetCurrentSeasonEntry();
  const Ref<const SeasonEntryObj>& CurrSeasonEntry() const { return currSeasonEntry_; }

 private:
  void LoadPassImages(const SeasonEntryObj& season);

  Ref<const SeasonEntryObj> currSeasonEntry_;
  std::string loadedSeasonPassImageType_;
};

// "SeasonInfo", in the lobby's slot for it, with "Button_SeasonInfo".
SeasonInfoController& BuildSeasonInfo(ZiboLobbyController& lobby);

}  // namespace wendle
