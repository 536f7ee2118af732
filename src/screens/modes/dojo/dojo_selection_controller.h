// Training at a dojo: the list of dojos by level, the chosen dojo's trainer with the grade it would teach at, and the
// training itself, whose result the result panel shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "base/ref.h"
#include "engine/nodes/component.h"
#include "lobby/screens/lobby_screen.h"
#include "screens/modes/dojo/dojo_level_tabs.h"
#include "screens/modes/dojo/dojo_trainer_view.h"

namespace wendle {

class Button;
class InlineBusyTarget;
class Label;
class Picture;
class ZiboLobbyController;
class ZiboMixerController;
class DojoSelectionController;
struct GymObj;
struct Part;
struct ZiboPartExtDataObj;

class DojoNodeController final : public Component {
 public:
  Node* rootPanel = nullptr;
  Node* selectedFrame = nullptr;
  Picture* dojoBackgroundImage = nullptr;
  Label* dojoNameText = nullptr;
  Label* dojoExpText = nullptr;
  std::array<Picture*, DojoTrainerView::STAR_COUNT> trainerStarImages{};
  Label* ownerNameText = nullptr;
  Label* trainerZiboNameText = nullptr;
  Label* trainerMasteryText = nullptr;
  ZiboMixerController* trainerMixer = nullptr;

  Ref<GymObj> gymRef;
  int gymIndex = 0;

  void SetGym(DojoSelectionController& controller, Ref<GymObj> gym, int index);
  void DisplayNode();
  void HideNode();
  void SetSelected(bool selected);
  void SelectGym();

 private:
  Handle<DojoSelectionController> controller_;
};

class DojoSelectionController final : public Component, public LobbyScreen {
 public:
  static constexpr std::string_view DojoSelectionRefreshRequestKey = "dojo-selection.refresh";
  static constexpr std::string_view DojoTrainingRequestKey = "dojo-selection.training";

  ZiboLobbyController* lobby = nullptr;
  Node* dojoSelectionPanel = nullptr;
  Node* listRoot = nullptr;
  Node* emptyNotice = nullptr;
  DojoLevelTabs levelTabs;
  DojoTrainerView trainer;
  Node* trainButtonRoot = nullptr;
  Label* spendCostText = nullptr;

  int selectedIndex = 0;

  Node* Panel() const override { return dojoSelectionPanel; }
  void Show() override { InitializeDojoSelection(); }
  void Hide() override { HideDojoSelectionPanel(); }
  void Refresh() override { RefreshVisibleDojoSelection(); }
  // The shards held decide the Train button, and the creature being trained the grades; the dojos are loaded again.
  LobbyUiScope Draws() const override { return LobbyUiScope::Header | LobbyUiScope::Team | LobbyUiScope::Dojo; }

  void InitializeDojoSelection();
  void CloseDojoSelectionPanel();
  void HideDojoSelectionPanel();
  void RefreshVisibleDojoSelection();
  void SelectFilterIndex(int index);
  void SelectGym(const Ref<GymObj>& gym);
  void InitiateTraining();

  const std::vector<Ref<GymObj>>& DojoList() const { return dojoList_; }
  const Ref<GymObj>& SelectedGym() const { return selectedGymRef_; }

 private:
  void OnCreated() override;

  bool HasCachedDojoList() const { return !dojoList_.empty() && !rows_.empty(); }
  void RefreshDojoSelectionInBackground();
  void CheckGetGymListResponseAndInitializeDojoList();
  void InitializeDojoList();
  void ChooseAgain(const std::string& gymId);
  void FilterListBasedOnIndex();
  void RemoveSelection();
  void RemoveAllNodes();
  void RefreshSelected(const Ref<GymObj>& gym);
  void RefreshTrainButton(const GymObj& gym);

  std::vector<Ref<GymObj>> dojoList_;
  std::vector<Handle<DojoNodeController>> rows_;
  Ref<GymObj> selectedGymRef_;
  Ref<Zibo> ziboRef_;
  Ref<Part> partRef_;
  Handle<InlineBusyTarget> panelBusyTarget_;
};

// The panel that shows the last training's result: the part before and after.
class DojoResultController final : public Component {
 public:
  struct Side {
    Label* levelText = nullptr;
    Label* nameText = nullptr;
    class Bar* expBar = nullptr;
    Label* expText = nullptr;
    Picture* costImage = nullptr;
    Label* costText = nullptr;
    Node* activeRoot = nullptr;
    Label* activeText = nullptr;
    Node* passiveRoot = nullptr;
    Label* passiveText = nullptr;
    Node* triggerRoot = nullptr;
    Label* triggerText = nullptr;
  };

  ZiboLobbyController* lobby = nullptr;
  Node* dojoResultPanel = nullptr;
  ZiboMixerController* ziboMixer = nullptr;
  Label* ziboNameText = nullptr;
  Label* gymNameText = nullptr;
  Label* gymExpText = nullptr;
  Label* gymBonusExpText = nullptr;
  Node* retrainButtonRoot = nullptr;
  std::array<Side, 2> sides;

  // From the training's reply, or after a reload that found the training made, from the part as it was and as the
  // cache holds it now.
  void InitializeDojoResult(const ZiboPartExtDataObj& before);
  void DisplayDojoResult();
  void HideDojoResult();
};

DojoNodeController& BuildDojoNode(Node& parent);
// "DojoSelectionPanel" with a "DojoNode" per dojo, and "DojoResultPopup".
DojoSelectionController& BuildDojoSelection(ZiboLobbyController& lobby);
DojoResultController& BuildDojoResult(ZiboLobbyController& lobby);

}  // namespace wendle
