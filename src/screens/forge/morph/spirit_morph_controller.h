// Spirit morph: a morph scroll teaches one of a creature's six parts the skill of another part. How many parts may
// carry a morph follows the creature's spirit grade and tier. The extraction card takes a morph back off.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "data/records/account/account_item.h"
#include "engine/nodes/component.h"
#include "lobby/screens/lobby_screen.h"
#include "screens/forge/shared/creature_stand.h"
#include "widgets/items/detail_rows.h"

namespace wendle {

class InlineBusyTarget;
class Label;
class MorphExtractionController;
class Picture;
class ZiboLobbyController;
struct Part;
struct Zibo;

class SpiritMorphController final : public Component, public LobbyScreen {
 public:
  // The busy looks of its buttons, which the layout asks for once the buttons exist.
  void PrepareBusyLooks();

  static constexpr std::string_view SpiritMorphRequestKey = "spirit-morph.mutation";
  static constexpr int PART_COUNT = 6;
  static constexpr int EVOLUTION_STAGES = 3;

  struct PartView {
    Picture* partImage = nullptr;
    Label* levelText = nullptr;
    Node* selectedMarker = nullptr;
    std::array<Picture*, EVOLUTION_STAGES> gems{};
    Node* morphEffect = nullptr;
    Node* scrollOn = nullptr;
    Node* scrollOff = nullptr;
  };

  ZiboLobbyController* lobby = nullptr;
  Node* spiritMorphPanel = nullptr;
  CreatureStand stand;
  Picture* affinityImage = nullptr;
  Label* morphCountText = nullptr;
  std::array<PartView, PART_COUNT> parts;
  // The scroll view.
  Picture* scrollImage = nullptr;
  Label* scrollCounterText = nullptr;
  Node* skillPreviewRoot = nullptr;
  Label* skillLevelText = nullptr;
  SkillPreview skillPreview;
  Node* noScrollRoot = nullptr;
  Node* scrollSelectionRoot = nullptr;
  Node* partStatRoot = nullptr;
  Node* manageRoot = nullptr;
  Node* morphButton = nullptr;
  MorphExtractionController* extractionController = nullptr;

  Node* Panel() const override { return spiritMorphPanel; }
  void Show() override { DisplaySpiritMorphPanel(); }
  void Hide() override { HideSpiritMorphPanel(); }
  void Rebuild() override { InitializeSpiritMorphZibos(); }
  // The creature, its parts, the scrolls and the extraction card as the cache now has them, on the creature and the
  // part chosen.
  void Refresh() override;
  LobbyUiScope Draws() const override {
    return LobbyUiScope::Header | LobbyUiScope::Team | LobbyUiScope::Items | LobbyUiScope::Forge;
  }

  void InitializeSpiritMorphZibos();
  void DisplaySpiritMorphPanel();
  void CloseSpiritMorphPanel();
  void HideSpiritMorphPanel();
  void PrevZibo();
  void NextZibo();
  void SelectPart(int index);
  void PrevScroll();
  void NextScroll();
  void InitiateMorphPart();
  void DisplayZiboDetail();
  void ReloadZiboFromSession();

  // What the extraction card acts on: none when either index lies outside its list.
  Ref<Zibo> SelectedZibo() const;
  Ref<Part> SelectedPart() const;
  const std::vector<Ref<AccountItemObj>>& ScrollList() const { return scrollList_; }

 private:
  void RefreshZiboDisplay();
  void RefreshPartDisplay();
  void InitializeScrollList();
  void RefreshScrollDisplay();
  void SetMorphLook(std::string_view label, bool interactable);
  void MorphPart(const Ref<Zibo>& zibo, const Ref<AccountItemObj>& scroll, int partIndex);

  std::vector<Ref<Zibo>> ziboList_;
  int ziboIndex_ = 0;
  int partIndex_ = 0;
  int scrollIndex_ = 0;
  std::vector<Ref<AccountItemObj>> scrollList_;
  Handle<InlineBusyTarget> morphBusy_;
};

// "SpiritMorphPanel", with "Part_0" ... "Part_5", "Button_Morph" and the extraction card.
SpiritMorphController& BuildSpiritMorph(ZiboLobbyController& lobby);

}  // namespace wendle
