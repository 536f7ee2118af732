// The spirit forge: a creature of spirit grade 1 or more lends its likeness to a spirit scroll, for essences of its
// parts' classes and shards, and the server turns out a morph scroll and spirit dust.
#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ref.h"
#include "data/records/enums/item_enums.h"
#include "engine/nodes/component.h"
#include "lobby/screens/lobby_screen.h"
#include "screens/forge/shared/creature_stand.h"

namespace wendle {

class InlineBusyTarget;
class Label;
class ScrollView;
class ZiboLobbyController;
struct PartBase;
struct Zibo;

class SpiritForgeController final : public Component, public LobbyScreen {
 public:
  // The busy looks of its buttons, which the layout asks for once the buttons exist.
  void PrepareBusyLooks();

  static constexpr std::string_view SpiritForgeMutationRequestKey = "spirit-forge.mutation";

  // The three essences, in the order of their roots.
  static constexpr std::array<ItemBaseType, 3> ESSENCES{ItemBaseType::CresenceEssence, ItemBaseType::FieryEssence,
                                                        ItemBaseType::GlacierEssence};
  struct EssenceCost {
    Node* root = nullptr;
    Label* text = nullptr;
  };

  ZiboLobbyController* lobby = nullptr;
  Node* spiritForgePanel = nullptr;
  CreatureStand stand;
  Node* skillPanel = nullptr;
  ScrollView* skillList = nullptr;
  std::array<EssenceCost, ESSENCES.size()> essenceCosts;
  Label* spiritScrollText = nullptr;
  Label* shardText = nullptr;
  Node* craftButton = nullptr;

  Node* Panel() const override { return spiritForgePanel; }
  void Show() override { DisplaySpiritForgePanel(); }
  void Hide() override { HideSpiritForgePanel(); }
  void Rebuild() override { InitiateSpiritForge(); }
  // The roster and the craft as the cache now has them, at the place chosen in the roster.
  void Refresh() override { InitiateSpiritForge(); }
  LobbyUiScope Draws() const override {
    return LobbyUiScope::Header | LobbyUiScope::Team | LobbyUiScope::Items | LobbyUiScope::Forge;
  }

  void InitiateSpiritForge();
  void DisplaySpiritForgePanel();
  void InitiateAndDisplaySpiritForge();
  void CloseSpiritForgePanel();
  void HideSpiritForgePanel();
  void PrevZibo();
  void NextZibo();
  void DisplayZiboDetail();
  void CraftScroll();
  // A press on CRAFT while it is off.
  void ExplainCraftOff();

  const Ref<Zibo>& SelectedZibo() const { return selectedZibo_; }

 private:
  void RefreshPanel();
  void RefreshCosts();
  void RefreshSkills();
  void SetCraftLook(std::string_view label, bool interactable, std::string offReason = {});

  std::vector<Ref<Zibo>> ziboList_;
  int selectedZiboIndex_ = 0;
  Ref<Zibo> selectedZibo_;
  std::vector<std::pair<ItemBaseType, int>> essenceRequiredList_;
  Handle<InlineBusyTarget> craftBusy_;
  std::string craftOffReason_;
};

// One row of the part skills that the creature's scroll could carry.
struct SpiritForgeSkillRow {
  Ref<const PartBase> part;
  int evolutionLevel = 1;
  bool selected = false;
};

// "SpiritForgePanel", with "Button_Craft" and a "SkillRow" for each part skill.
SpiritForgeController& BuildSpiritForge(ZiboLobbyController& lobby);
void BuildSpiritForgeSkillRow(Node& parent, const SpiritForgeSkillRow& row);

}  // namespace wendle
