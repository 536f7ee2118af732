/*
 * Builds the team editor and the controllers around it, then wires them to one another and to the
 * lobby. The editor comes first, because the equipment, details and skill controllers are built or
 * connected with it. Screens open under a Screen key, while the lobby's hooks let other families
 * call in without knowing these classes. The guidance hooks answer with the rectangle of a
 * control, or with none.
 */
#include "app/families/families.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/team/details/zibo_details_controller.h"
#include "screens/team/editor/edit_team_controller.h"
#include "screens/team/equipment/equipment_pickers.h"
#include "screens/team/equipment/zibo_equipment_controller.h"
#include "screens/team/lab/lab_entry.h"
#include "screens/team/skills/skill_select_controller.h"
#include "screens/team/team_list/team_select_controller.h"
#include "screens/team/training/part_select_controller.h"

namespace wendle {
namespace {

// Part training, and the hooks through which the dojo's training hands back to it.
void AttachPartTraining(ZiboLobbyController& lobby) {
  // The hooks below capture this reference, and each names the controller as its owner, which ends
  // the hook with it.
  PartSelectController& training = BuildPartSelect(lobby);
  lobby.screens.Attach(Screen::PartTraining, training);
  lobby.hooks.initiateNextPartTraining = {&training, &PartSelectController::InitiateNextPartTraining};
  // Callbacks return nothing, so the answer goes into the caller's variable. If the hook is unset
  // or its owner gone, the variable keeps its earlier value, which the caller must therefore
  // choose first.
  lobby.hooks.readEvoLevelIndex = {&training, [&training](int& stage) { stage = training.EvoLevelIndex(); }};
  lobby.hooks.guidanceHornPartTarget = {
      &training, [&training](std::optional<Rect>& target) { target = training.GetGuidanceHornPartTarget(); }};
  lobby.hooks.guidanceTrainButtonTarget = {
      &training, [&training](std::optional<Rect>& target) { target = training.GetGuidanceTrainButtonTarget(); }};
}

// The skill choice: the equipment panel opens it on a part, and hears of every choice, as does the editor.
void AttachSkillSelect(ZiboLobbyController& lobby, EditTeamController& editor, ZiboEquipmentController& panel) {
  // The popup knows neither the panel nor the editor by type here: it gets three callbacks, and
  // the panel gets two in return.
  SkillSelectController& popup = BuildSkillSelect(lobby);
  popup.SetHost({.readCurrentZibo = {&panel,
                                     [&panel](Ref<Zibo>& zibo) {
                                       // Without a state the caller's reference stays as it was,
                                       // so the popup must allow for no creature having been
                                       // filled in.
                                       if (const auto& state = panel.GetZiboState()) zibo = state->zibo;
                                     }},
                 .refreshZiboUI = {&panel, [&panel] { panel.RefreshZiboUI(); }},
                 .reloadTeamSkills = {&editor, [&editor] { editor.ReloadTeamSkills(); }}});
  panel.openSkillSelection = {&popup, &SkillSelectController::InitiateSkillSelection};
  panel.refreshSkillSelection = {&popup, &SkillSelectController::Refresh};
}

// Wraps a query of a controller as a hook that writes its result into the caller's target. The
// parameter Screen hides the Screen whose keys are used elsewhere in this file. Query is deduced
// apart from it, so a method of the base EquipmentPicker can be paired with one of the derived
// pickers.
template <class Screen, class Query>
GuidanceTarget PointAt(Screen& screen, Query query) {
  // The member pointer is copied into the closure, but the controller is held by reference,
  // guarded by its being the owner.
  return {&screen, [&screen, query](std::optional<Rect>& target) { target = (screen.*query)(); }};
}

void AttachEquipment(ZiboLobbyController& lobby, EditTeamController& editor) {
  // The panel goes on the window layer and the three pickers on the popup layer.
  ZiboEquipmentController& panel = BuildZiboEquipment(*lobby.windowLayer, editor);
  // AttachTeam reads this pointer back when it connects the skill choice.
  editor.ziboEquipmentController = &panel;
  PrimalCoreSelectController& primal = BuildPrimalCoreSelect(*lobby.popupLayer);
  ManaCoreSelectController& mana = BuildManaCoreSelect(*lobby.popupLayer);
  MetaSelectController& meta = BuildMetaSelect(*lobby.popupLayer);
  // The list type is spelled out because the three addresses have different types, from which no
  // common list could be deduced.
  for (EquipmentPicker* picker : std::initializer_list<EquipmentPicker*>{&primal, &mana, &meta}) {
    picker->editTeamController = &editor;
    picker->ziboEquipmentController = &panel;
  }
  // The links run both ways: each picker knows the panel and the editor, and the panel knows each
  // picker by its own type.
  panel.primalCoreSelectController = &primal;
  panel.manaCoreSelectController = &mana;
  panel.metaSelectController = &meta;

  LobbyHooks& hooks = lobby.hooks;
  hooks.guidancePrimalSlotTarget = PointAt(panel, &ZiboEquipmentController::GetGuidancePrimalSlotTarget);
  hooks.guidanceMetaSlotTarget = PointAt(panel, &ZiboEquipmentController::GetGuidanceMetaSlotTarget);
  hooks.guidanceManaCoreSlotTarget = PointAt(panel, &ZiboEquipmentController::GetGuidanceManaCoreSlotTarget);
  hooks.guidanceEquipmentBackTarget = PointAt(panel, &ZiboEquipmentController::GetGuidanceBackTarget);
  hooks.guidanceFirstEquippablePrimalTarget = PointAt(primal, &EquipmentPicker::GetGuidanceFirstEquippableTarget);
  hooks.guidanceFirstEquippableMetaTarget = PointAt(meta, &EquipmentPicker::GetGuidanceFirstEquippableTarget);
  hooks.guidancePrimalCloseTarget = PointAt(primal, &EquipmentPicker::GetGuidanceCloseTarget);
  hooks.guidanceMetaCloseTarget = PointAt(meta, &EquipmentPicker::GetGuidanceCloseTarget);
}

}  // namespace

void AttachTeam(ZiboLobbyController& lobby) {
  EditTeamController& editor = BuildEditTeam(lobby);
  lobby.screens.Attach(Screen::TeamEditor, editor);
  // Must come before AttachSkillSelect below, which dereferences the equipment panel that this
  // call stores in the editor.
  AttachEquipment(lobby, editor);
  ZiboDetailsController& details = BuildZiboDetails(*lobby.windowLayer, editor);
  editor.ziboDetailsController = &details;
  lobby.screens.Attach(Screen::Details, details);
  TeamSelectController& teamList = BuildTeamSelect(lobby);
  editor.teamSelectController = &teamList;
  // A lambda rather than the method itself: the method form of a callback needs a void method
  // whose parameters are exactly the callback's, and this one takes a const reference.
  lobby.hooks.openTeamList = {
      &teamList, [&teamList](const TeamListOpening& opening) { teamList.DisplayTeamSelectionPopup(opening); }};
  lobby.hooks.refreshTeamList = {&teamList, &TeamSelectController::Refresh};
  lobby.hooks.refreshZiboCards = {&editor, [&editor] { editor.RefreshZiboCards(); }};
  lobby.hooks.openZiboDetail = {&editor, [&editor](const std::string& id) { editor.OpenZiboDetailSingle(id); }};
  lobby.hooks.openTeamSlotDetail = {&editor, [&editor](int slot) { editor.FromLobbyDisplayZiboDetail(slot); }};
  lobby.hooks.guidanceFirstSelectedEquipmentTarget =
      PointAt(editor, &EditTeamController::GetGuidanceFirstSelectedEquipmentTarget);
  lobby.hooks.guidanceFirstSelectedEquipmentTargetWithCompatibleMeta =
      PointAt(editor, &EditTeamController::GetGuidanceFirstSelectedEquipmentTargetWithCompatibleMeta);
  lobby.hooks.guidanceConfirmTarget = PointAt(editor, &EditTeamController::GetGuidanceConfirmTarget);
  AttachSkillSelect(lobby, editor, *editor.ziboEquipmentController);
  AttachPartTraining(lobby);
  // The skill index lives in the creature lab.
  lobby.screens.Attach(Screen::SkillIndex, BuildLabEntry(lobby));
}

}  // namespace wendle
