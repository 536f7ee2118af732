// The few calls from the hub that suit only one screen.
#pragma once

#include <string>
#include "base/callback.h"

namespace wendle {

// A hook that is not set does nothing.
struct LobbyHooks {
  Callback refreshZiboCards;                       // team editor
  CallbackOf<int /*count*/> refreshAutoRetry;      // stage map
  CallbackOf<bool /*wasOpen*/> refreshMarketBuy;   // marketplace
  CallbackOf<const std::string& /*id*/> showRaid;  // boss raids, on the return from an attack
  Callback showEventMorph;                         // spirit morph, for the event scroll's button
  CallbackOf<bool& /*opened*/> tryOpenSparPicker;  // dojo challenge, which opens it when a dojo is selected
};

}  // namespace wendle
