// The booster lab: a tonic, used up, multiplies the ZXP, shards or experience that battles give for some hours; the
// authority charm lets the team fight by itself.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "base/ref.h"
#include "data/catalogue/item_records.h"
#include "data/records/account/account_item.h"
#include "data/records/account/account_stat.h"
#include "data/records/enums/item_enums.h"
#include "engine/nodes/component.h"
#include "lobby/screens/lobby_screen.h"

namespace wendle {

class InlineBusyTarget;
class Label;
class Picture;
class ZiboLobbyController;

class LabResearchController final : public Component, public LobbyScreen {
 public:
  // The busy looks of its buttons, which the layout asks for once the buttons exist.
  void PrepareBusyLooks();

  static constexpr std::string_view LabResearchRequestKey = "lab-research.use-item";

  // What one card shows.
  struct Card {
    Node* activeEffect = nullptr;
    Picture* itemBorderImage = nullptr;
    Picture* itemImage = nullptr;
    Label* itemCountText = nullptr;
    Label* durationText = nullptr;
    Label* factorText = nullptr;  // Boosters only.
    Label* itemNameText = nullptr;
    Node* activateButton = nullptr;
  };

  // The three booster families differ only in these.
  enum Family { Zxp, ShardBoost, Exp, FAMILY_COUNT };
  struct Booster {
    ItemBaseType type;
    ItemMetadataName multiplierName;
    float AccountStatObj::*multiplier;
    std::int64_t AccountStatObj::*startDate;
    std::int64_t AccountStatObj::*endDate;
    Card card;
    Entries<ItemBaseObj> kinds;
    int index = 0;
    // Once a boost of the family was seen running, a new one asks first. Nothing clears it.
    bool hasActivated = false;
    Handle<InlineBusyTarget> busy;
  };

  ZiboLobbyController* lobby = nullptr;
  Node* labResearchPanel = nullptr;
  std::array<Booster, FAMILY_COUNT> boosters{
      Booster{ItemBaseType::ZxpBooster, ItemMetadataName::ZXP, &AccountStatObj::zxpMultiplier,
              &AccountStatObj::zxpBoostStartDate, &AccountStatObj::zxpBoostEndDate},
      Booster{ItemBaseType::ShardBooster, ItemMetadataName::Shard, &AccountStatObj::shardMultiplier,
              &AccountStatObj::shardBoostStartDate, &AccountStatObj::shardBoostEndDate},
      Booster{ItemBaseType::ExpBooster, ItemMetadataName::Experience, &AccountStatObj::expMultiplier,
              &AccountStatObj::expBoostStartDate, &AccountStatObj::expBoostEndDate}};
  Card authCharmCard;

  Node* Panel() const override { return labResearchPanel; }
  void Show() override { RefreshStatusAndDisplayLabResearch(); }
  void Hide() override { HideLabResearch(); }
  void Rebuild() override { InitiateLabResearch(); }
  void Refresh() override { RefreshResearchStatus(); }
  LobbyUiScope Draws() const override { return LobbyUiScope::Header | LobbyUiScope::Items | LobbyUiScope::Forge; }

  void InitiateLabResearch();
  void RefreshResearchStatus();
  void DisplayLabResearch();
  void RefreshStatusAndDisplayLabResearch();
  void CloseLabResearch();
  void HideLabResearch();
  void NextBoostItem(Family family);
  void PrevBoostItem(Family family);
  void InitiateActivateBoost(Family family);
  void ActivateBoost(Family family);
  void ActivateAuthCharm();

  const Ref<const ItemBaseObj>& AuthCharmKind() const { return authCharmItemBase_; }

 private:
  Ref<const ItemBaseObj> OfferedKind(const Booster& booster) const;
  Ref<AccountItemObj> Owned(const Ref<const ItemBaseObj>& kind) const;
  void RefreshBoostStatus(Booster& booster);
  void RefreshAuthCharmStatus();
  void ShowKind(const Card& card, const Ref<const ItemBaseObj>& kind);
  void BeginUse(const Ref<const ItemBaseObj>& kind, const Handle<InlineBusyTarget>& busy, Family family);

  Ref<const ItemBaseObj> authCharmItemBase_;
  Handle<InlineBusyTarget> authCharmBusy_;
  // The first owned stack of each kind, by kind id, empty ones included.
  std::map<std::string, Ref<AccountItemObj>> accountItemsMap_;
};

// "LabResearchPanel", with a card for each family and "Button_ActivateAuthCharm".
LabResearchController& BuildLabResearch(ZiboLobbyController& lobby);

}  // namespace wendle
