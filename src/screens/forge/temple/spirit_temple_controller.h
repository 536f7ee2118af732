// The spirit temple: a creature at the top level spends spirit stones and shards to rise one spirit grade, and starts
// again at level 1.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/ref.h"
#include "engine/nodes/component.h"
#include "lobby/screens/lobby_screen.h"
#include "screens/forge/shared/creature_stand.h"

namespace wendle {

class FadeGroup;
class InlineBusyTarget;
class Label;
class ZiboLobbyController;
struct Zibo;

class SpiritTempleController final : public Component, public LobbyScreen {
 public:
  // The busy looks of its buttons, which the layout asks for once the buttons exist.
  void PrepareBusyLooks();

  static constexpr std::string_view SpiritTempleRequestKey = "spirit-temple.refine";

  // A line of the preview: the value now, and what the refine adds.
  enum Stat { SpiritGrade, Health, Speed, Skill, Morale, MorphCount, STAT_COUNT };
  struct StatLine {
    Label* from = nullptr;
    Label* to = nullptr;
  };

  ZiboLobbyController* lobby = nullptr;
  Node* spiritTemplePanel = nullptr;
  CreatureStand stand;
  Node* statPanel = nullptr;
  std::array<StatLine, STAT_COUNT> statLines;
  Label* spiritStoneText = nullptr;
  Label* shardText = nullptr;
  Node* rebornButton = nullptr;
  Color normalColor;
  Color positiveColor;

  Node* Panel() const override { return spiritTemplePanel; }
  void Show() override { DisplaySpiritTemple(); }
  void Hide() override { HideSpiritTemple(); }
  void Rebuild() override { InitiateSpiritTemple(); }
  // The roster and the refining as the cache now has them, on the creature chosen.
  void Refresh() override;
  LobbyUiScope Draws() const override {
    return LobbyUiScope::Header | LobbyUiScope::Team | LobbyUiScope::Items | LobbyUiScope::Forge;
  }

  void InitiateSpiritTemple();
  void DisplaySpiritTemple();
  void InitiateAndDisplaySpiritTemple();
  void RefreshSpiritTemplePanel();
  void CloseSpiritTemple();
  void HideSpiritTemple();
  void PrevZibo();
  void NextZibo();
  void DisplayZiboDetail();
  void RefineSpirit();

  const Ref<Zibo>& SelectedZibo() const { return selectedZibo_; }

 private:
  void RefreshRefineView();
  void ShowPreview(const Zibo& zibo, bool maxed);
  void SetRebornLook(std::string_view label, bool interactable);
  void ShowDifference(Stat stat, int difference);

  std::vector<Ref<Zibo>> ziboList_;
  int selectedZiboIndex_ = 0;
  Ref<Zibo> selectedZibo_;
  // The creature last sent to be refined, which the next initialisation selects again.
  Ref<Zibo> refiningZibo_;
  Handle<InlineBusyTarget> rebornBusy_;
};

// "SpiritTemplePanel", with "Button_Reborn".
SpiritTempleController& BuildSpiritTemple(ZiboLobbyController& lobby);

}  // namespace wendle
