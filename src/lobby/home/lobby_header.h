// The strip at the top of the lobby: who is playing, what they own and which boosts they have.
#pragma once

#include "base/ref.h"
#include "lobby/hub_facet.h"

namespace wendle {

class Label;
class Node;
class Picture;
struct ProfileIconBaseObj;

class LobbyHeader : private HubFacet {
 public:
  using HubFacet::HubFacet;

  struct BoostIndicator {
    Node* root = nullptr;
    Label* text = nullptr;
  };

  Label* playerName = nullptr;
  Label* tavrinAddress = nullptr;
  Picture* profileImage = nullptr;
  Label* krtCount = nullptr;
  Label* shardCount = nullptr;
  Label* gemCount = nullptr;
  Label* energyCount = nullptr;
  Label* badgeCount = nullptr;  // honor plates
  BoostIndicator zxpBoost;
  BoostIndicator shardBoost;
  BoostIndicator xpBoost;

  // An account without a known icon is given one by chance.
  void LoadProfileIcon();
  void RefreshPlayer();
  void RefreshCurrencies();
  // Shows the boosts that apply, and hides none.
  void RefreshBoostStatus();

 private:
  Ref<const ProfileIconBaseObj> profileIcon_;
};

}  // namespace wendle
