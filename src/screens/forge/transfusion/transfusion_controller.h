// Transfusion: two creatures trade their training for a transfusion crystal, and spirit stones make up the difference
// of their spirit grades.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "data/catalogue/item_records.h"
#include "engine/nodes/component.h"
#include "lobby/screens/lobby_screen.h"
#include "screens/forge/shared/creature_stand.h"
#include "widgets/items/detail_rows.h"

namespace wendle {

// Forward declarations are enough here because the class holds these types only through pointers,
// Ref and Handle; code that uses their members needs the full headers.
class InlineBusyTarget;
class Label;
class Picture;
class ZiboLobbyController;
struct AccountItemObj;
struct Zibo;

// Keeps the chosen pair of creatures and the chosen crystal, and shows them in a window whose
// nodes BuildTransfusion creates. The lobby drives it through the LobbyScreen overrides, which
// forward to the named methods below, while the window's own buttons call the step, detail and
// transfer methods directly.
class TransfusionController final : public Component, public LobbyScreen {
 public:
  // The busy looks of its buttons, which the layout asks for once the buttons exist.
  void PrepareBusyLooks();

  static constexpr std::string_view TransfusionRequestKey = "transfusion.transfer";
  static constexpr std::string_view DefaultTransfuseButtonLabel = "Transfuse";

  // The pointers from here to transfuseButton stay null until BuildTransfusion and its helpers set
  // them, so no method may use them earlier.
  ZiboLobbyController* lobby = nullptr;
  Node* transfusionPanel = nullptr;
  CreatureStand fromStand;
  CreatureStand toStand;
  Picture* transCrystalImage = nullptr;
  Picture* transCrystalBorderImage = nullptr;
  Label* transCrystalCountText = nullptr;
  Label* transCrystalNameText = nullptr;
  DetailRows statRows;
  Node* spiritStonePanel = nullptr;
  Label* spiritStoneText = nullptr;
  Node* transfuseButton = nullptr;

  Node* Panel() const override { return transfusionPanel; }
  void Show() override { DisplayTransfusion(); }
  void Hide() override { HideTransfusion(); }
  void Rebuild() override { InitiateTranfusion(); }
  void Refresh() override { RefreshTransfusionPanel(); }
  LobbyUiScope Draws() const override {
    return LobbyUiScope::Header | LobbyUiScope::Team | LobbyUiScope::Items | LobbyUiScope::Forge;
  }

  void InitiateTranfusion();
  void RefreshTransfusionPanel();
  void DisplayTransfusion();
  void InitiateAndDisplayTranfusion();
  void CloseTransfusion();
  void HideTransfusion();
  // The side to move goes in by reference and the other side by value; the swapped arguments alone
  // tell the From buttons from the To buttons.
  void PrevFromZibo() { StepSide(fromIndex_, toIndex_, -1); }
  void NextFromZibo() { StepSide(fromIndex_, toIndex_, +1); }
  void PrevToZibo() { StepSide(toIndex_, fromIndex_, -1); }
  void NextToZibo() { StepSide(toIndex_, fromIndex_, +1); }
  void PrevTransCrystal();
  void NextTransCrystal();
  void DisplayFromZiboDetail();
  void DisplayToZiboDetail();
  void TransferExp();

  // Returns a reference to the member, so later changes of the choice show through it; copy the
  // Ref to hold on to one creature.
  const Ref<Zibo>& FromZibo() const { return fromZibo_; }
  const Ref<Zibo>& ToZibo() const { return toZibo_; }
  Ref<const ItemBaseObj> ChosenCrystal() const;

 private:
  // The two creatures of a transfusion, with their levels as it was sent.
  struct Transfused {
    // Plain copies instead of references to the creatures, so they keep the values of the request
    // even when the records change afterwards.
    std::string fromId;
    std::string toId;
    int fromLevel = 0;
    int toLevel = 0;
  };

  void RereadRoster();
  void ShowTransfused(const Transfused& levels, const std::vector<Ref<AccountItemObj>>& obtained);
  void StepSide(int& side, int other, int direction);
  void ChooseTransCrystal();
  void RefreshCrystalAndButton();
  void SetTransfuseLook(bool enabled);

  std::vector<Ref<Zibo>> ziboList_;
  // The two sides start apart, at 0 and 1, and StepSide is given both indexes, so it can compare
  // them.
  int fromIndex_ = 0;
  int toIndex_ = 1;
  Ref<Zibo> fromZibo_;
  Ref<Zibo> toZibo_;
  Entries<ItemBaseObj> transCrystalList_;
  int selectedTransCrystalIndex_ = 0;
  Handle<InlineBusyTarget> transfuseBusy_;
};

// "TransfusionPanel", with "Button_Transfuse".
TransfusionController& BuildTransfusion(ZiboLobbyController& lobby);

}  // namespace wendle
