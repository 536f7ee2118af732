// The team editor: the player puts three of the account's creatures into the slots of the default team, or of a new
// team, equips them, and saves the team on the server.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "base/ref.h"
#include "battle/rules/state/zibo_state.h"
#include "data/records/replies/team_replies.h"
#include "data/records/team/team_setup.h"
#include "engine/geometry.h"
#include "engine/nodes/component.h"
#include "engine/routines/routine.h"
#include "lobby/screens/lobby_screen.h"
#include "screens/team/editor/zibo_selected_controller.h"
#include "screens/team/editor/zibo_selection_controller.h"

namespace wendle {

class Button;
class FadeGroup;
class InlineBusyTarget;
class Label;
class ScrollView;
class TeamSelectController;
class VirtualizedGridView;
class ZiboDetailsController;
class ZiboEquipmentController;
class ZiboLobbyController;
class ZiboTeamDetailsController;

// Everything the player changes goes into the session's edit team; only the confirm button sends anything.
class EditTeamController final : public Component, public LobbyScreen {
 public:
  using States = std::vector<Ref<ZiboState>>;

  static constexpr std::string_view TeamDefaultRequestKey = "team.default";
  static constexpr std::string_view TeamNameRequestKey = "team.name";
  static constexpr std::string_view TeamSaveRequestKey = "team.save";
  static constexpr int SLOT_COUNT = 3;
  static constexpr float INPUT_LOCK_SECONDS = 1;

  ZiboLobbyController* ziboLobbyController = nullptr;
  ZiboDetailsController* ziboDetailsController = nullptr;
  ZiboEquipmentController* ziboEquipmentController = nullptr;
  TeamSelectController* teamSelectController = nullptr;
  ZiboTeamDetailsController* teamDetailsController = nullptr;
  std::array<ZiboSelectedController*, SLOT_COUNT> ziboSelectedControllers{};
  ScrollView* rosterScrollView = nullptr;
  VirtualizedGridView* rosterGrid = nullptr;
  Node* emptyRosterNotice = nullptr;
  Node* allInTeamNotice = nullptr;  // in place of the filters' notice when no filter has left a creature out
  Node* confirmButtonRoot = nullptr;
  Node* revertButtonRoot = nullptr;
  Node* cancelButtonRoot = nullptr;
  Node* changeTeamButtonRoot = nullptr;
  Node* backButtonRoot = nullptr;
  Node* editTeamRoot = nullptr;
  Label* countText = nullptr;
  Label* classFilterText = nullptr;
  Label* levelFilterText = nullptr;
  Label* teamNameText = nullptr;

  // What the hub asks of it.
  Node* Panel() const override { return editTeamRoot; }
  void Show() override { LoadCurrentEditZibosAndDisplayUI(); }
  void Hide() override { HideEditTeam(); }
  void Rebuild() override { LoadSelectionZibos(); }
  // The roster, the slots with their pieces and the team's numbers as the cache now has them, and the equipment panel,
  // its picker or skill choice and the team list that are open over it. Unsaved changes, the filters and the slot
  // chosen stay as the player left them.
  void Refresh() override;
  LobbyUiScope Draws() const override { return LobbyUiScope::Team | LobbyUiScope::Items; }

  void LoadSelectionZibos();
  void HideEditTeam();
  void RefreshZiboSelectionList();
  void RefreshZiboCards();

  // The buttons.
  void LoadCurrentEditZibosAndDisplayUI();
  void FromLobbyDisplayZiboDetail(int slotIndex);
  void SaveCurrentEditTeam();
  void LoadRevertZibosAsCurrentEditZibos();
  void LoadDefaultZibosAsCurrentEditZibos();
  void InitiateChangeTeamPanel();
  void InitiateCloseEditTeamPanel();
  void DisplayEditTeam();
  void CloseEditTeam();
  void NextClassFilter() { StepFilter(classFilterIndex_, classFilters_, *classFilterText, 1); }
  void PrevClassFilter() { StepFilter(classFilterIndex_, classFilters_, *classFilterText, -1); }
  void NextLevelFilter() { StepFilter(levelFilterIndex_, levelFilters_, *levelFilterText, 1); }
  void PrevLevelFilter() { StepFilter(levelFilterIndex_, levelFilters_, *levelFilterText, -1); }
  void HandleCreateTeamSelected();

  // What the cards and the other panels of the team ask of it.
  void SelectZibo(const Ref<Zibo>& zibo, int rosterPosition, bool setDirty);
  void RemoveZibo(const Ref<Zibo>& zibo, bool setDirty);
  void OpenZiboEquipment(const Ref<ZiboState>& state);
  void OpenZiboDetailSelected(const Ref<ZiboState>& state);
  void OpenZiboDetailSelection(const Ref<ZiboState>& state, bool selectable);
  void OpenZiboDetailSingle(const std::string& ziboId);
  void OpenZiboDetailSingle(const Ref<ZiboState>& state);
  void OpenZiboDetailSelectedByIndex(int slotIndex);
  int GetSelectedCharsIndex(const Ref<Zibo>& zibo) const;
  void CheckSlots();
  void ReloadPrimalCoreEffects();
  void ReloadManaCoreEffects();
  void ReloadMetaEffects();
  void ReloadTeamSkills();
  void RefreshTeam();

  // For the quest guidance.
  std::optional<Rect> GetGuidanceFirstSelectedEquipmentTarget() const;
  std::optional<Rect> GetGuidanceFirstSelectedEquipmentTargetWithCompatibleMeta() const;
  std::optional<Rect> GetGuidanceConfirmTarget() const;
  static bool HasGuidanceEquippableMeta(const Ref<Zibo>& zibo, int slotIndex);

  std::vector<Ref<Zibo>> GetSelectedZibos() const;
  States GetSelectedZiboStates() const;
  std::vector<std::string> GetSelectedZiboIds() const;
  States GetFilteredZiboStates() const;
  int GetFilteredZiboIndex(const Ref<Zibo>& zibo) const;
  int GetZiboIndex(const Ref<Zibo>& zibo) const;

  bool IsCreate() const { return isCreate_; }
  bool IsInputLocked() const { return teamInputLock_.IsRunning(); }
  // The roster in its order, and the positions of the entries that the filter shows.
  const std::vector<std::unique_ptr<ZiboSelectionController>>& GetRoster() const { return ziboSelectionControllers_; }
  const std::vector<int>& GetShownRoster() const { return shownRosterPositions_; }
  void BindRosterCell(Node& cell, int gridIndex);

 private:
  void OnCreated() override;
  void OnDisabled() override { ReleaseTeamInputLock(); }

  // Slots.
  void LoadCurrentEditTeamZibos();
  void RemoveAllSelectedZibos();
  void MergeZibosIntoCurrentEditTeam();
  ZiboSelectionController* RosterEntry(int rosterPosition) const;
  void ShowTeamName();
  void TakeUpHeldTeam();

  // Roster.
  bool IsRosterStale() const;
  bool PassesFilters(const Zibo& zibo, bool showStarters) const;
  void StepFilter(int& index, const std::vector<std::string>& filters, Label& label, int step);

  // Input lock.
  void StartTeamInputLock();
  void ReleaseTeamInputLock();
  Routine RunTeamInputLock();

  // Saving and switching, in edit_team_saving.cpp and edit_team_switching.cpp.
  void CheckUpdateResultAndReload(const std::string& previousId, const GenericTeamResponse& reply);
  void MakeCreatedTeamDefault(const Ref<TeamSetupObj>& created, Handle<InlineBusyTarget> busy);
  // After the account was loaded again: the team being edited is taken as the server holds it.
  void FollowReloadedTeam(const std::string& teamId);
  // After a creation whose reply was lost or empty, once the reload shows the new team: it becomes the default.
  void MakeReloadedTeamDefault(const std::vector<std::string>& knownIds);
  void ChangeTeam();
  void DiscardChangesAndChangeTeam();
  void HandleChangeTeamSelected();
  void HandleSetTeamName(int row, const std::string& name);
  void OpenDetails(const States& states, int startIndex, bool selectable);
  void AskToDiscard(Callback yes);

  std::vector<std::unique_ptr<ZiboSelectionController>> ziboSelectionControllers_;
  std::vector<Ref<Zibo>> ziboList_;
  std::vector<int> shownRosterPositions_;
  std::vector<std::string> classFilters_;
  std::vector<std::string> levelFilters_;
  int classFilterIndex_ = 0;
  int levelFilterIndex_ = 0;
  bool isCreate_ = false;
  RoutineHandle teamInputLock_;
  Handle<FadeGroup> lockedTeamCanvasGroup_;
  bool teamWasInteractable_ = true;
};

// "EditTeamPanel", with its slots "Slot" (each with "Button_Remove", "Button_Detail", "Button_Equipment"), the roster's
// cards "RosterCard", and "Button_Confirm", "Button_Revert", "Button_Cancel", "Button_ChangeTeam" and "Button_Close".
EditTeamController& BuildEditTeam(ZiboLobbyController& lobby);

}  // namespace wendle
