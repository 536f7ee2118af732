// The dojos that players hold, a level at a time: the chosen dojo's trainer, and the challenge, the practice spar and
// the abandoning of one's own. The hub starts the battles; this panel chooses the dojo and the creature.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/handle.h"
#include "base/ref.h"
#include "engine/nodes/component.h"
#include "lobby/screens/lobby_screen.h"
#include "screens/modes/dojo/dojo_level_tabs.h"
#include "screens/modes/dojo/dojo_trainer_view.h"
#include "widgets/transitions/close_return.h"

namespace wendle {

class Button;
class DojoChallengeController;
class InlineBusyTarget;
class Label;
class Picture;
class ZiboLobbyController;
class ZiboMixerController;
struct GymObj;
struct GymOwnerSessionObj;

// One row of the list. The widget pointers are null until BuildDojoChallengeNode fills them, so a
// row has to come from that builder before SetGym gives it a dojo and the panel it reports to.
class DojoChallengeNodeController final : public Component {
 public:
  // The root is the whole line with its icon, the text only the label in it, so switching the root
  // off takes the icon away too.
  struct Earning {
    Node* root = nullptr;
    Label* text = nullptr;
  };

  Node* rootPanel = nullptr;
  Node* selectedFrame = nullptr;
  Picture* dojoBackgroundImage = nullptr;
  Label* dojoNameText = nullptr;
  Earning shardEarning, dojoPointEarning, honorCoreEarning;
  Label* ownerNameText = nullptr;
  Label* trainerZiboNameText = nullptr;
  Label* trainerMasteryText = nullptr;
  Node* lockRoot = nullptr;
  Label* lockDurationText = nullptr;
  ZiboMixerController* ziboMixer = nullptr;
  Picture* primalImage = nullptr;
  Node* modeRoot = nullptr;
  Picture* modeImage = nullptr;
  Label* modeName = nullptr;
  Label* modeDesc = nullptr;

  Ref<GymObj> gymRef;
  int gymIndex = 0;
  bool loaded = false;

  void SetGym(DojoChallengeController& controller, Ref<GymObj> gym, int index);
  void RefreshGym();
  void RefreshLockTime();
  void SetSelected(bool selected);
  void DisplayNode();
  void HideNode();
  void SelectGym();

 private:
  // A handle and not a pointer, as a row and the panel may go at different times; test it before
  // each use.
  Handle<DojoChallengeController> controller_;
};

class DojoZiboSelectNodeController final : public Component {
 public:
  ZiboMixerController* ziboMixer = nullptr;
  Picture* ziboClassImage = nullptr;
  Picture* ziboCardBaseImage = nullptr;
  Label* ziboName = nullptr;
  Label* ziboLevel = nullptr;
  Label* ziboSpiritGrade = nullptr;
  Node* selectButtonGroup = nullptr;
  Label* selectButtonText = nullptr;
  Ref<Zibo> ziboRef;

  // The word class in the parameter also declares DojoZiboSelectController in the namespace. The
  // private handle below and the class after it rely on that, as no forward declaration stands
  // above.
  void SetZibo(class DojoZiboSelectController& controller, Ref<Zibo> zibo, bool selectable);
  void SelectZibo();

 private:
  Handle<DojoZiboSelectController> controller_;
};

// Picks the creature of the default team that fights a challenge or a spar.
class DojoZiboSelectController final : public Component {
 public:
  static constexpr std::string_view ModeDojo = "Dojo";
  static constexpr std::string_view ModeSpar = "Spar";

  ZiboLobbyController* lobby = nullptr;
  Node* mainPanel = nullptr;
  Node* listRoot = nullptr;
  std::string mode = std::string(ModeDojo);

  // Anything but the exact text "Spar" falls back to the challenge: "Spar" stays "Spar", while
  // "spar" or an empty text gives "Dojo". The mode therefore holds one of the two constants as
  // long as it is set through here.
  void SetMode(std::string_view newMode) { mode = std::string(newMode == ModeSpar ? ModeSpar : ModeDojo); }
  void InitPanel();
  void DisplayPanel();
  void ClosePanel();
  void HidePanel();
  void SelectZibo(const std::string& ziboId, Handle<InlineBusyTarget> busyTarget);

 private:
  // Handles do not keep the cards alive, so an entry may be empty by the time it is read.
  std::vector<Handle<DojoZiboSelectNodeController>> rows_;
};

// It is a component of the scene and also a screen that the hub handles through LobbyScreen. The
// inline overrides only pass the hub's calls on to the panel's own methods, so a change to showing
// or refreshing belongs in those.
class DojoChallengeController final : public Component, public LobbyScreen {
 public:
  static constexpr std::string_view DojoChallengeRefreshRequestKey = "dojo-challenge.refresh";
  static constexpr std::string_view DojoChallengeAbandonRequestKey = "dojo-challenge.abandon";

  ZiboLobbyController* lobby = nullptr;
  DojoZiboSelectController* ziboSelect = nullptr;
  Node* dojoChallengePanel = nullptr;
  Node* listRoot = nullptr;
  Node* emptyNotice = nullptr;
  DojoLevelTabs levelTabs;
  DojoTrainerView trainer;
  Node* challengeButtonGroup = nullptr;
  Label* spendCostText = nullptr;
  Node* challengeButton = nullptr;
  Node* sparButton = nullptr;
  Node* abandonButton = nullptr;

  int selectedIndex = 0;
  int maxDojoCount = 3;

  Node* Panel() const override { return dojoChallengePanel; }
  void Show() override { LoadChallengeDojoMode(); }
  // The way back is forgotten before the panel goes, so that a hide by the hub does not lead the
  // player back to where the panel was opened from.
  void Hide() override {
    closeReturn_.Forget();
    HideDojoChallengePanel();
  }
  void ReturnOnClose(Callback back) override { closeReturn_.Set(std::move(back)); }
  void Refresh() override { RefreshVisibleDojoChallenge(); }
  // An action that refreshes or marks the Dojo scope, such as a collect in the panel of held
  // dojos, therefore concerns this screen as well.
  LobbyUiScope Draws() const override { return LobbyUiScope::Dojo; }

  void LoadChallengeDojoMode();
  void InitializeDojoChallenge();
  void CloseDojoChallengePanel();
  void HideDojoChallengePanel();
  void RefreshDojoChallenge();
  void RefreshVisibleDojoChallenge();
  // The index comes from the level tabs and counts from 0, so 0 asks for the dojos of level 1 and
  // 2 for those of level 3.
  void SelectFilterIndex(int index);
  void SelectGym(const Ref<GymObj>& gym);
  void DisplayZiboSelectionPopup(std::string_view mode);
  // Takes no argument, so that the challenge button can bind to it directly; the mode is fixed
  // here.
  void DisplayChallengePicker() { DisplayZiboSelectionPopup(DojoZiboSelectController::ModeDojo); }
  // For the hub's spar: opens the picker when a dojo is chosen here.
  void TryOpenSparPicker(bool& opened);
  void AttemptAbandonGym();
  bool IsOwningMaxDojo() const;
  void RefreshChallengeButton();

  // Both getters return references to the members, so what a caller sees changes with the next
  // reload or choice. Copy the Ref to keep a dojo beyond that.
  const std::vector<Ref<GymObj>>& DojoList() const { return dojoList_; }
  const Ref<GymObj>& SelectedGym() const { return selectedGymRef_; }

 private:
  void OnCreated() override;
  void OnUpdate() override;

  // Needs the data and the drawn rows together: a list of four dojos with no row built yet does
  // not count as cached.
  bool HasCachedDojoList() const { return !dojoList_.empty() && !rows_.empty(); }
  bool BeginRefresh();
  void OnGymListLoaded(bool merge);
  void OnOwnerSessionsLoaded(bool merge);
  void FailRefresh(const std::string& message);
  void InitializeDojoList();
  void RefreshDojoList();
  void MergeDojoList(const std::vector<Ref<GymObj>>& incoming);
  void FilterListBasedOnIndex();
  void RemoveSelection();
  void RemoveAllNodes();
  void RefreshSelected(const Ref<GymObj>& gym);
  void ShowDetails(const GymObj& gym);
  void SetActionButtonVisibility(bool challengeVisible, bool sparVisible, bool abandonVisible);

  std::vector<Ref<GymObj>> dojoList_;
  std::vector<Ref<GymOwnerSessionObj>> gymOwnerSessionList_;
  std::vector<Handle<DojoChallengeNodeController>> rows_;
  CloseReturn closeReturn_;
  // Kept apart from the list, so the choice does not depend on a position that filtering or a
  // reload can shift.
  Ref<GymObj> selectedGymRef_;
  Handle<InlineBusyTarget> panelBusyTarget_;
};

DojoChallengeNodeController& BuildDojoChallengeNode(Node& parent);
DojoZiboSelectNodeController& BuildDojoZiboSelectNode(Node& parent);
// "DojoChallengePanel" with a "DojoChallengeNode" per dojo, and "DojoZiboSelectPopup".
DojoChallengeController& BuildDojoChallenge(ZiboLobbyController& lobby);

}  // namespace wendle
