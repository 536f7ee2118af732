/*
 * Runs the panel in which the player picks a creature, one of its parts and a stage filter for
 * training. The state is three indices (creature, part, filter) plus a training target made of a
 * part key and a level. Input methods change an index and then redraw: RefreshZiboDisplay draws
 * the creature and goes on to RefreshPartDisplay, which draws the parts, the filters and the
 * training display. Changing creature or part clears the target, while changing the filter keeps
 * it.
 */
#include "screens/team/training/part_select_controller.h"

#include <algorithm>

#include "base/format.h"
#include "data/catalogue/zibo_database_helper.h"
#include "engine/ui/button.h"
#include "figure/zibo_mixer_controller.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/team/skills/skill_card.h"
#include "session/zibo_session_helper.h"
#include "widgets/controls/cyclic_index.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

bool HasMorphPart(const Part& part) { return !part.morphPartId.empty(); }

}  // namespace

void PartSelectController::LoadZiboList() {
  ziboList_ = ZiboSessionHelper::GetShowStarterZibos() ? ZiboSessionHelper::GetZiboList()
                                                       : ZiboSessionHelper::GetZiboListWithoutStarterZibos();
  // Later code dereferences the list's entries without checking them, so absent ones must go here.
  // Indices therefore count only the creatures that remain.
  std::erase(ziboList_, nullptr);
}

// Starts afresh at the first creature, its first part and stage 1. All of this is set before the
// refresh, which draws from it.
void PartSelectController::InitializePartSelectionZibos() {
  LoadZiboList();
  partIndex_ = 0;
  ClearTarget();
  ziboIndex_ = 0;
  evoLevelIndex_ = STAGE_1_FILTER;
  RefreshZiboDisplay();
}

void PartSelectController::InitializeAndDisplayPartSelectionZibos() {
  InitializePartSelectionZibos();
  DisplayPartSelectPanel();
}

void PartSelectController::DisplayPartSelectPanel() {
  PlayClick();
  LobbyUiTransitionUtility::Show(partSelectPanel);
  // The dojo button appears only when the lobby has a hook to open the dojo.
  dojoTrainingButton->SetActive(static_cast<bool>(lobby->hooks.openDojoSelection));
  RefreshTrainingUpgradeDisplayFromSelection();
  // Comes after Show, because scheduling does nothing while this node is inactive.
  ScheduleDeferredTrainingLayoutRefresh();
}

void PartSelectController::HidePartSelectPanel() { LobbyUiTransitionUtility::Hide(partSelectPanel); }

void PartSelectController::ClosePartSelectPanel() {
  PlayClick();
  HidePartSelectPanel();
}

// Unlike the initialisation, this keeps the creature index, part, filter and target, so the player
// stays in place after a change in the session. The index is a position in the list and does not
// follow a particular creature.
void PartSelectController::ReloadZiboFromSession() {
  LoadZiboList();
  RefreshZiboDisplay();
}

// Key and level belong together: a level without its part key would not say which part it is meant
// for.
void PartSelectController::ClearTarget() {
  selectedTrainingPartKey_.reset();
  selectedTrainingTargetLevel_ = 0;
}

// A reload may have shortened the list, and a player may own no creature at all: the index is clamped, and an empty
// list shows a notice in place of the controls.
std::optional<PartSelectController::Selection> PartSelectController::CurrentSelection() const {
  if (ziboList_.empty()) return std::nullopt;
  const Ref<Zibo>& zibo = ziboList_[ClampIndex(ziboIndex_, static_cast<int>(ziboList_.size()))];
  // The creature's own part count is checked, as it may have fewer parts than the panel has slots,
  // or an absent one.
  if (partIndex_ < 0 || partIndex_ >= std::ssize(zibo->parts) || !zibo->parts[partIndex_]) return std::nullopt;
  return Selection{zibo, zibo->parts[partIndex_]};
}

// Identifies a part on a creature: creature "z7", part index 2 and part id "p3" give "z7:2:p3". A
// creature without an id is named by its list position instead. The middle number is the selected
// partIndex_, so `part` should be the selected part.
std::string PartSelectController::PartKey(const Zibo& zibo, const Part& part) const {
  const std::string partId = part.partBase ? part.partBase->partId : part.id;
  return (zibo.id.empty() ? FormatNumber(ziboIndex_) : zibo.id) + ":" + FormatNumber(partIndex_) + ":" + partId;
}

void PartSelectController::RefreshZiboDisplay() {
  // The clamped index is written back, since the list may have become shorter than the old index.
  // With an empty list the method returns before using it.
  ziboIndex_ = ClampIndex(ziboIndex_, static_cast<int>(ziboList_.size()));
  emptyNotice->SetActive(ziboList_.empty());
  contentRoot->SetActive(!ziboList_.empty());
  if (ziboList_.empty()) return ClearTarget();

  const Ref<Zibo>& zibo = ziboList_[ziboIndex_];
  // The mixer must be given the creature before InitiateMix is called.
  ziboMixer->zibo = zibo;
  ziboMixer->InitiateMix();
  ziboNameText->SetLiteralText(zibo->name);
  ziboLevelText->SetText(FormatNumber(zibo->level));
  ziboSpiritGradeText->SetText(FormatNumber(zibo->spiritGrade));
  if (zibo->ziboBase) {
    ziboClassImage->SetPath(zibo->ziboBase->classSprite);
    if (const std::string sprite = GetAffinitySprite(zibo->ziboBase->baseAffinity); !sprite.empty())
      ziboBaseAffinityImage->SetPath(sprite);
  }
  RefreshPartDisplay();
}

void PartSelectController::RefreshPartDisplay() {
  if (ziboList_.empty()) return;
  const Zibo& zibo = *ziboList_[ClampIndex(ziboIndex_, static_cast<int>(ziboList_.size()))];
  for (int index = 0; index < PART_COUNT; ++index) {
    const PartSlot& slot = parts[index];
    // A slot beyond the creature's parts is treated like an absent part: its button is hidden and
    // the rest of the slot is left alone.
    const Part* part = index < std::ssize(zibo.parts) ? zibo.parts[index].Get() : nullptr;
    slot.button->SetActive(part != nullptr);
    if (!part) continue;
    slot.levelText->SetText("Lv " + FormatNumber(part->level));
    slot.image->SetPath(part->partBase.OrEmpty().image);
    slot.selectedRoot->SetActive(index == partIndex_);
    // A part without base data still needs gem sprites, so an empty base of class None takes its
    // place.
    const PartBase plain = part->partBase ? *part->partBase : PartBase{.partClass = ZiboClass::None};
    const auto gems = GetStageGemSprites(plain, part->evoLevel);
    for (std::size_t gem = 0; gem < gems.size(); ++gem) slot.gems[gem]->SetPath(gems[gem]);
    slot.scrollOnRoot->SetActive(HasMorphPart(*part));
  }

  const auto selection = CurrentSelection();
  // The slots above are already drawn; without a selected part there is nothing to show in the
  // filters or the training display.
  if (!selection) return;
  // Must come before the two refreshes below, which read the filter. A player who views the morph
  // of one part and then taps a part without one lands on stage 1.
  if (!HasMorphPart(*selection->part) && evoLevelIndex_ == MORPH_FILTER) evoLevelIndex_ = STAGE_1_FILTER;
  RefreshEvoFilterDisplay(*selection->part);
  RefreshTrainingUpgradeDisplay(*selection->zibo, selection->part);
}

// Each filter has a focused and a select node, of which one shows. For a part without a morph,
// both morph nodes are hidden and the filter disappears.
void PartSelectController::RefreshEvoFilterDisplay(const Part& part) {
  evoLevel1Filter.focused->SetActive(evoLevelIndex_ == STAGE_1_FILTER);
  evoLevel1Filter.select->SetActive(evoLevelIndex_ != STAGE_1_FILTER);
  evoLevel2Filter.focused->SetActive(evoLevelIndex_ == STAGE_2_FILTER);
  evoLevel2Filter.select->SetActive(evoLevelIndex_ != STAGE_2_FILTER);
  const bool morph = HasMorphPart(part);
  evoLevelMorphFilter.focused->SetActive(morph && evoLevelIndex_ == MORPH_FILTER);
  evoLevelMorphFilter.select->SetActive(morph && evoLevelIndex_ != MORPH_FILTER);
}

void PartSelectController::PrevZibo() {
  PlayClick();
  if (ziboList_.empty()) return;
  ziboIndex_ = PrevCyclicIndex(ziboIndex_, static_cast<int>(ziboList_.size()));
  // The target belongs to the creature just left. The part index and the filter are kept, so the
  // same slot can be compared between creatures.
  ClearTarget();
  RefreshZiboDisplay();
}

void PartSelectController::NextZibo() {
  PlayClick();
  if (ziboList_.empty()) return;
  ziboIndex_ = NextCyclicIndex(ziboIndex_, static_cast<int>(ziboList_.size()));
  ClearTarget();
  RefreshZiboDisplay();
}

void PartSelectController::SelectPart(int selectedPartIndex) {
  PlayClick();
  // An index outside the slots is pulled to the nearest one, so -1 selects slot 0.
  partIndex_ = std::clamp(selectedPartIndex, 0, PART_COUNT - 1);
  ClearTarget();
  RefreshPartDisplay();
}

void PartSelectController::SelectPart1EvoFilter() {
  PlayClick();
  evoLevelIndex_ = STAGE_1_FILTER;
  RefreshPartDisplay();
}

void PartSelectController::SelectPart2EvoFilter() {
  PlayClick();
  evoLevelIndex_ = STAGE_2_FILTER;
  RefreshPartDisplay();
}

void PartSelectController::SelectPartMorphFilter() {
  PlayClick();
  // If the selected part has no morph, RefreshPartDisplay sets the filter back to stage 1.
  evoLevelIndex_ = MORPH_FILTER;
  RefreshPartDisplay();
}

// The first horn of the creature on show, else the part slot where horns usually are.
std::optional<Rect> PartSelectController::GetGuidanceHornPartTarget() const {
  if (ziboList_.empty()) return std::nullopt;
  const Zibo& zibo = *ziboList_[ClampIndex(ziboIndex_, static_cast<int>(ziboList_.size()))];
  int index = static_cast<int>(PartType::Horn);
  for (int part = 0; part < std::ssize(zibo.parts); ++part) {
    if (zibo.parts[part] && zibo.parts[part]->partBase && zibo.parts[part]->partBase->partType == PartType::Horn) {
      index = part;
      break;
    }
  }
  // The found index comes from the creature's parts, which may be more than the panel's slots, so
  // it is checked before indexing. A hidden button gives no target, as there would be nothing on
  // screen to point at.
  if (index >= PART_COUNT || !parts[index].button->IsActiveInHierarchy()) return std::nullopt;
  return parts[index].button->WorldRect();
}

std::optional<Rect> PartSelectController::GetGuidanceTrainButtonTarget() const {
  if (!trainButton || !trainButton->GetNode().IsActiveInHierarchy()) return std::nullopt;
  return trainButton->GetNode().WorldRect();
}

void PartSelectController::ScheduleDeferredTrainingLayoutRefresh() {
  // Stopping the earlier routine first leaves at most one refresh pending, however often this is
  // called within a frame.
  if (!GetNode().IsActiveInHierarchy()) return;
  deferredLayout_.Stop();
  deferredLayout_ = StartRoutine(DeferredTrainingLayoutRefresh());
}

// The level row's arrow moves between its buttons, which a row places only on the next frame.
Routine PartSelectController::DeferredTrainingLayoutRefresh() {
  co_await NextFrame();
  // The panel may have been hidden during the frame that was waited for.
  if (partSelectPanel->IsActiveInHierarchy()) RefreshLevelFilter();
}

}  // namespace wendle
