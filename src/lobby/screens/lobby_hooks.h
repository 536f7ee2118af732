// The few calls from the hub, and between families of screens, that suit only one screen.
#pragma once

#include <string>
#include "base/callback.h"

namespace wendle {

// A hook that is not set does nothing. The family that offers a hook sets it in `app/`; the others only call it.
struct LobbyHooks {
  // Teams and creatures
  Callback refreshZiboCards;                                 // team editor
  CallbackOf<const std::string& /*ziboId*/> openZiboDetail;  // details of one roster creature, not selectable
  Callback initiateNextPartTraining;                         // part training, when no training gym is chosen
  Callback reloadZiboFromSession;                            // part training, after a gym training
  CallbackOf<int& /*stage*/> readEvoLevelIndex;              // part training: the skill stage a result shows

  // Battle modes
  CallbackOf<int /*count*/> refreshAutoRetry;      // stage map
  CallbackOf<const std::string& /*id*/> showRaid;  // boss raids, on the return from an attack
  CallbackOf<bool& /*opened*/> tryOpenSparPicker;  // dojo challenge, which opens it when a dojo is selected
  Callback showDojoResult;                         // dojo: fills and shows the training result panel
  Callback openDojoSelection;                      // dojo: the training selection, for the chosen target
  Callback populateDojoInfo;                       // dojo: the mode select's counts

  // Forges, which the inventory hands items to
  Callback showEventMorph;                                               // spirit morph, for the event scroll's button
  Callback displayForgePanel;                                            // meta-crystal forge
  CallbackOf<const std::string& /*accountItemId*/> displayDirectPrimal;  // primal-core forge on that core
  Callback displayTransfusion;                                           // transfusion
  Callback displayLabResearch;                                           // booster lab

  // Progress
  CallbackOf<const std::string& /*key*/> startGuidance;  // quest guidance, from a Gem Quests row

  // Items and markets
  CallbackOf<bool /*wasOpen*/> refreshMarketBuy;  // marketplace
  Callback initializeMarketplaceSell;             // marketplace sell screen, after a forge change
  CallbackOf<const std::string& /*type*/, int /*maxQuantity*/> directShowOfferByType;  // shop's purchase popup
};

}  // namespace wendle
