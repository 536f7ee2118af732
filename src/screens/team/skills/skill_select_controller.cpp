/*
 * Lets the player choose which skill a body part uses in the team being edited.
 * InitiateSkillSelection picks the part and its creature, ReadStoredToken turns the draft's stored
 * choice into a selected skill and level, and the refresh methods build the cards and level
 * buttons from that. The viewed level is separate from the selected one: SelectLevel changes only
 * what is shown, while SelectSkill writes to TeamDraft and notifies the host. The card map must
 * always match the children of the content root.
 */
#include "screens/team/skills/skill_select_controller.h"

#include <algorithm>

#include "base/text.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/rules/skill_desc_helper.h"
#include "data/rules/skill_selection_codec.h"
#include "engine/ui/fade_group.h"
#include "screens/team/skills/skill_select_node_controller.h"
#include "session/teams/team_draft.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

constexpr int STAGE_1_KEY = 1;
constexpr int STAGE_2_KEY = 2;
constexpr int MORPH_KEY = Part::MORPH_SKILL;
constexpr float UNAVAILABLE_LEVEL_ALPHA = 0.8f;

}  // namespace

// Asks for the state in the hierarchy, so a panel under a hidden parent counts as closed and
// Refresh does nothing for it.
bool SkillSelectController::IsOpen() const { return skillSelectRoot->IsActiveInHierarchy(); }

int SkillSelectController::MaxUsableLevel() const {
  return SkillSelectionCodec::GetMaxUsableSkillLevel(partRef_.Get(), ziboRef_.Get());
}

bool SkillSelectController::HasMorphPart() const { return partRef_ && !partRef_->morphPartId.empty(); }

// The part and creature must be set before the token is read, since both decide its default skill
// and its highest level. A null part leaves the previous selection and the panel unchanged.
void SkillSelectController::InitiateSkillSelection(int slotIndex, int partIndex, const Ref<Part>& part) {
  if (!part) return;
  slotIndex_ = slotIndex;
  partIndex_ = partIndex;
  partRef_ = part;
  const auto zibos = TeamDraft::GetCurrentEditTeamZibos();
  ziboRef_ = slotIndex >= 0 && slotIndex < std::ssize(zibos) ? zibos[slotIndex] : nullptr;
  // When the slot lies outside the team or is empty, the host is asked for the creature it is
  // showing.
  if (!ziboRef_) host_.readCurrentZibo(ziboRef_);
  ReadStoredToken();
  // The panel opens on the level in use. Refresh leaves this line out, so a player who is looking
  // at another level stays there.
  viewLevelIndex_ = selectedLevelIndex_;
  RefreshSkillSelection();
  RefreshLevelSelection();
  DisplaySkillSelect();
}

void SkillSelectController::Refresh() {
  if (!IsOpen()) return;
  const auto zibos = TeamDraft::GetCurrentEditTeamZibos();
  if (const Ref<Zibo> held = slotIndex_ >= 0 && slotIndex_ < std::ssize(zibos) ? zibos[slotIndex_] : nullptr) {
    // The team may hold new objects by now, so both references are taken again. If the slot or
    // part is gone, the earlier ones stay in use.
    ziboRef_ = held;
    if (partIndex_ >= 0 && partIndex_ < std::ssize(held->parts) && held->parts[partIndex_])
      partRef_ = held->parts[partIndex_];
  }
  if (!partRef_) return;
  ReadStoredToken();
  RefreshSkillSelection();
  RefreshLevelSelection();
}

// The default token "00" stands for the morph's skill where there is one, else for the skill of the part's stage, at
// the highest level that the creature may use.
void SkillSelectController::ReadStoredToken() {
  const auto token =
      SkillSelectionCodec::Decode(TeamDraft::GetCurrentEditTeamSkillBySlotAndPartIndex(slotIndex_, partIndex_));
  int skillIndex = token.skillIndex;
  // A token can still name the morph's skill when the part has no morph; it is then read as the
  // default.
  if (skillIndex == MORPH_KEY && TrimView(partRef_->morphPartId).empty()) skillIndex = Part::DEFAULT_SKILL;
  useMorphPart_ = (skillIndex == Part::DEFAULT_SKILL || skillIndex == MORPH_KEY) && HasMorphPart();
  // The default is turned into a card key: a part at stage 2 selects the stage 2 card.
  if (skillIndex <= Part::DEFAULT_SKILL) skillIndex = partRef_->evoLevel;
  selectedSkillIndex_ = skillIndex;
  selectedLevelIndex_ = SkillSelectionCodec::ResolveLevelIndex(token.levelIndex, partRef_.Get(), ziboRef_.Get());
}

void SkillSelectController::SelectLevel(int levelIndex) {
  if (!partRef_) return;
  // Clamped to the level the part and creature can use, so a request for 9 with 6 usable shows 6.
  viewLevelIndex_ = std::clamp(levelIndex, 1, MaxUsableLevel());
  RefreshSkillSelection();
  RefreshLevelSelection();
  ScheduleDeferredLayoutRefresh();
}

// Unlike SelectLevel, a level that is too high is refused and not clamped, because this choice is
// stored.
void SkillSelectController::SelectSkill(int skillIndex, int levelIndex, int partIndex) {
  if (!partRef_ || levelIndex > MaxUsableLevel()) return;
  PlayClick();
  TeamDraft::SetCurrentEditTeamSkill(slotIndex_, partIndex, skillIndex, levelIndex);
  // The draft has to be written first: this reads the choice back from it, and the host's
  // refreshes come last so that they find the new skill.
  RefreshSelectionStatus();
  host_.refreshZiboUI();
  host_.reloadTeamSkills();
}

void SkillSelectController::RefreshSelectionStatus() {
  DeselectAll();
  ReadStoredToken();
  // The map has no entry for a stage without a card, and then no card is marked.
  const auto found = skillSelectNodeControllerMap_.find(selectedSkillIndex_);
  if (found != skillSelectNodeControllerMap_.end() && found->second) found->second->SetSelected(true);
}

void SkillSelectController::DeselectAll() {
  for (const auto& [key, node] : skillSelectNodeControllerMap_) {
    if (node) node->ResetSelected(false);
  }
}

// The map points at the controllers of the destroyed children, so the two are always emptied
// together.
void SkillSelectController::RemoveAllNodes() {
  skillSelectContentRoot->DestroyChildren();
  skillSelectNodeControllerMap_.clear();
}

// Rebuilds all the cards for the viewed level from the selection that ReadStoredToken left, which
// must therefore be up to date. The clamp comes before the comparison with the selected level, as
// it can change the result.
void SkillSelectController::RefreshSkillSelection() {
  if (!partRef_) return;
  viewLevelIndex_ = std::clamp(viewLevelIndex_, 1, MaxUsableLevel());
  skillSelectContentRoot->SetActive(false);
  RemoveAllNodes();
  const Part& part = *partRef_;
  const bool viewsSelectedLevel = viewLevelIndex_ == selectedLevelIndex_;
  // A part at level 3 viewed at level 5 shows its stage cards locked.
  const bool levelLocked = part.level < viewLevelIndex_;

  const auto stage1 = ZiboDatabaseHelper::GetPartBase(SkillDescHelper::GetPartId(part.id, 1));
  // While the morph's skill is in use, neither stage card is marked, even though the selected
  // index may name a stage.
  AddNode(STAGE_1_KEY, stage1, 1, !useMorphPart_ && selectedSkillIndex_ == STAGE_1_KEY && viewsSelectedLevel,
          levelLocked);
  const auto stage2 = ZiboDatabaseHelper::GetPartBase(SkillDescHelper::GetPartId(part.id, 2));
  AddNode(STAGE_2_KEY, stage2, 2, !useMorphPart_ && selectedSkillIndex_ == STAGE_2_KEY && viewsSelectedLevel,
          part.evoLevel <= 1 || levelLocked);
  // The morph's card is never locked, and it is marked as in use at whichever level is viewed.
  if (HasMorphPart()) {
    AddNode(MORPH_KEY, ZiboDatabaseHelper::GetPartBase(part.morphPartId),
            SkillDescHelper::GetEvoLevel(part.morphPartId), useMorphPart_, false);
  }
  skillSelectContentRoot->SetActive(true);
  ForceScrollViewMin();
}

// A stage that the catalogue lacks, or that has no skill at this level, offers nothing to choose.
void SkillSelectController::AddNode(int key, const Ref<const PartBase>& partBase, int stage, bool inUse, bool locked) {
  if (!partBase) return;
  const auto skill = ZiboDatabaseHelper::GetZiboSkillBase(partBase, viewLevelIndex_);
  if (!skill) return;
  auto& node = skillSelectContentRoot->Spawn(BuildSkillSelectNode);
  node.SetSkillBase(*this, skill, *partBase, partIndex_, key, stage, viewLevelIndex_, inUse, locked);
  skillSelectNodeControllerMap_[key] = node;
}

// The viewed level's button cannot be pressed, as it would change nothing. With a maximum of 10, 6
// usable and level 4 in view, buttons 1 to 3, 5 and 6 respond; 4 and 7 to 10 are dimmed but stay
// visible.
void SkillSelectController::RefreshLevelSelection() {
  const int maxLevel = ZiboDatabaseHelper::GetMaxPartLevel();
  const int usable = MaxUsableLevel();
  for (int index = 0; index < LEVEL_BUTTON_COUNT; ++index) {
    const int level = index + 1;
    if (levelButtons[index]) levelButtons[index]->SetActive(level <= maxLevel);
    if (levelSelectedRoots[index]) levelSelectedRoots[index]->SetActive(level == viewLevelIndex_ && level <= maxLevel);
    if (FadeGroup* group = levelCanvasGroups[index]) {
      const bool usableLevel = level <= maxLevel && level <= usable && level != viewLevelIndex_;
      group->interactable = usableLevel;
      group->alpha = usableLevel ? 1 : UNAVAILABLE_LEVEL_ALPHA;
    }
  }
}

void SkillSelectController::DisplaySkillSelect() {
  PlayClick();
  LobbyUiTransitionUtility::Show(skillSelectRoot);
  ForceScrollViewMin();
  ScheduleDeferredLayoutRefresh();
}

void SkillSelectController::CloseSkillSelect() {
  PlayClick();
  HideSkillSelect();
}

void SkillSelectController::HideSkillSelect() {
  // Stopped before hiding, so that no pending scroll outlives the panel.
  deferredLayout_.Stop();
  LobbyUiTransitionUtility::Hide(skillSelectRoot);
}

void SkillSelectController::ForceScrollViewMin() { scrollView->ScrollToStart(); }

void SkillSelectController::ScheduleDeferredLayoutRefresh() {
  if (!GetNode().IsActiveInHierarchy() || !skillSelectRoot->IsActiveInHierarchy()) return;
  // A newer request replaces the waiting one, so quick level changes end in a single scroll.
  deferredLayout_.Stop();
  deferredLayout_ = StartRoutine(DeferredLayoutRefresh());
}

// The cards know their height only once they have been laid out.
Routine SkillSelectController::DeferredLayoutRefresh() {
  co_await NextFrame();
  // The panel may have been hidden during the frame in between, so its state is checked again.
  if (skillSelectRoot->IsActiveInHierarchy()) ForceScrollViewMin();
}

}  // namespace wendle
