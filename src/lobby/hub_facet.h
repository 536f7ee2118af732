// The base of the small classes that the lobby's hub is made of.
#pragma once

namespace wendle {

class ZiboLobbyController;

// A facet keeps the state of one topic to itself, and reaches the others through the hub, which owns its callbacks.
class HubFacet {
 public:
  explicit HubFacet(ZiboLobbyController& lobby) : lobby_(lobby) {}

 protected:
  ZiboLobbyController& lobby_;
};

}  // namespace wendle
