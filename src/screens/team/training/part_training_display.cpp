// What the right half of the training screen shows: the target skill, the level row, the exp bar, the cost and the
// buttons, all from one preview of the training.
#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "data/catalogue/bases.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/rules/skill_desc_helper.h"
#include "data/rules/zibo_formula_helper.h"
#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "screens/team/training/part_select_controller.h"
#include "session/zibo_session_helper.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

using Preview = PartTrainingUpgradePreview;

constexpr float OFF_ALPHA = 0.5f;
constexpr std::string_view MAXED = "MAXED";

// Fills a bar and its text from one preview. The maximum level is tested before the exp total, so
// a finished part reads as full whatever its total says. Without a usable total the range is 0 to
// 1, which avoids a range of no length. The current exp is held within the total: 450 of 400 shows
// as 400 of 400.
void RefreshSkillExpSlider(Bar& slider, Label& text, const std::optional<Preview>& preview) {
  if (!preview) {
    slider.SetRange(0, 1).SetValue(0);
    text.SetText("0/0");
  } else if (preview->isMaxLevel) {
    slider.SetRange(0, 1).SetValue(1);
    text.SetText(MAXED);
  } else if (preview->totalTargetSkillExp > 0) {
    const int total = std::max(0, preview->totalTargetSkillExp);
    const int current = std::clamp(preview->currentTargetSkillExp, 0, total);
    slider.SetRange(0, static_cast<float>(total)).SetValue(static_cast<float>(current));
    text.SetText(FormatCountOf(current, total));
  } else {
    slider.SetRange(0, 1).SetValue(0);
    text.SetText("0/0");
  }
}

// An emptied text is hidden, one that gets a value is shown.
void SetText(Label& label, std::string_view text) {
  label.SetText(text);
  label.SetActive(!text.empty());
}

// Switches input and look together, so a control that cannot be used is also drawn at half
// strength.
void SetGroup(FadeGroup& group, bool interactable) {
  group.interactable = interactable;
  group.blocksInput = interactable;
  group.alpha = interactable ? 1 : OFF_ALPHA;
}

// Adds the group on first use and finds it again on later refreshes, so repeated refreshes do not
// pile up groups on a node.
FadeGroup& GroupOf(Node& node) {
  if (FadeGroup* group = node.Get<FadeGroup>()) return *group;
  return node.Add<FadeGroup>();
}

}  // namespace

void PartSelectController::RefreshTrainingUpgradeDisplayFromSelection() {
  if (const auto selection = CurrentSelection()) RefreshTrainingUpgradeDisplay(*selection->zibo, selection->part);
}

// The one path by which the right half is redrawn. The target has to be settled first because the
// preview is built for it, and the preview has to exist before the helpers below, which read it
// from the field. Without a wallet both balances count as 0.
void PartSelectController::RefreshTrainingUpgradeDisplay(const Zibo& zibo, const Ref<Part>& part) {
  const auto wallet = ZiboSessionHelper::GetAccountWallet();
  const int shards = wallet ? wallet->shardAmount : 0;
  const int gems = wallet ? wallet->gemAmount : 0;
  SyncSelectedTrainingTarget(&zibo, part.Get());
  nextTrainingPreview_ =
      PartTrainingUpgradeHelper::BuildTargetPreview(part.Get(), selectedTrainingTargetLevel_, shards, gems, &zibo);
  maxTrainingPreview_.reset();
  RefreshTargetSkillDisplay(part.Get());
  RefreshLevelFilter();
  RefreshSkillExpSlider(*trainingSkillExpSlider, *trainingSkillExpText, nextTrainingPreview_);
  RefreshTrainingCostDisplay();
  ScheduleDeferredTrainingLayoutRefresh();
  RefreshTrainingControls();
}

// A new creature or part starts at the next level; a target chosen earlier lasts while it stays above the part's level.
void PartSelectController::SyncSelectedTrainingTarget(const Zibo* zibo, const Part* part) {
  if (!zibo || !part) return ClearTarget();
  const int maxLevel = ZiboDatabaseHelper::GetMaxPartLevel();
  // The lowest target is the level after the part's own, held within the maximum: with a maximum
  // of 10, level 4 gives 5 and level 10 gives 10. The saturating sum keeps an extreme level from
  // overflowing before the clamp.
  const int lowest = std::clamp(SaturatingAdd(part->level, 1), 1, maxLevel);
  const std::string key = PartKey(*zibo, *part);
  // With a target of 7, a part that rises from level 4 to 5 keeps it, since the lowest is then 6.
  // Once the part reaches 7 the lowest is 8, and the target moves there.
  if (selectedTrainingPartKey_ != key || selectedTrainingTargetLevel_ < lowest) {
    selectedTrainingPartKey_ = key;
    selectedTrainingTargetLevel_ = lowest;
  }
  selectedTrainingTargetLevel_ = std::clamp(selectedTrainingTargetLevel_, lowest, maxLevel);
}

// Prefers the grade that the preview carries and works it out from the target level when that is
// not positive. It returns 0 without a preview, so it can be called before the preview is checked.
int PartSelectController::RequiredGrade() const {
  if (!nextTrainingPreview_) return 0;
  return nextTrainingPreview_->requiredSpiritGrade > 0
             ? nextTrainingPreview_->requiredSpiritGrade
             : ZiboFormulaHelper::GetRequiredSpiritGradeForSkillLevel(nextTrainingPreview_->targetLevel);
}

void PartSelectController::RefreshTrainingControls() {
  const auto& preview = nextTrainingPreview_;
  const bool idle = !trainingUpgradeRequestActive_;
  // A missing preview counts as hidden, which is what allows the branches below to read the
  // preview without another check. A target locked by spirit grade is not hidden, so the player
  // sees which grade it needs.
  const bool hidden = !preview || preview->isMaxLevel || (!preview->isValid && !preview->isSpiritGradeLocked);
  const std::string grade = "Require Spirit Grade " + FormatNumber(RequiredGrade());
  if (hidden) {
    SetTrainingButton(trainButton, trainButtonText, "TRAIN", false, false);
  } else if (!preview->isValid) {
    SetTrainingButton(trainButton, trainButtonText, grade, true, false);
  } else {
    // The button stays visible when neither shards nor gems are enough, but it cannot be pressed.
    SetTrainingButton(trainButton, trainButtonText, "TRAIN", true,
                      idle && (preview->CanAffordWithShards() || preview->CanAffordWithGemTopUp()));
  }
  const int target = selectedTrainingTargetLevel_;
  trainingTargetMinusButton->SetActive(!hidden);
  trainingTargetPlusButton->SetActive(!hidden);
  if (!hidden) {
    // At level 4 with a maximum of 10, minus works from target 6 upwards and plus up to target 9,
    // so the target stays between 5 and 10.
    trainingTargetMinusButton->SetInteractable(idle && target > SaturatingAdd(preview->currentLevel, 1));
    trainingTargetPlusButton->SetInteractable(idle && target < preview->maxLevel);
  }
  SetTrainingButton(trainMaxButton, nullptr, "", false, false);
  SetText(*trainingQuoteText, "");
  SetText(*trainingMaxReachText, "");
  SetText(*trainingTopUpText, !hidden && !preview->isValid ? grade : "");
}

// While a request runs, a visible button shows "..." in place of its text. The label may be null
// for a button whose caption is to stay as it is.
void PartSelectController::SetTrainingButton(Button* button, Label* label, std::string_view text, bool visible,
                                             bool interactable) {
  if (!button) return;
  button->SetActive(visible);
  button->SetInteractable(interactable);
  SetGroup(GroupOf(button->GetNode()), interactable);
  if (label) label->SetText(trainingUpgradeRequestActive_ && visible ? "..." : text);
}

void PartSelectController::RefreshTargetSkillDisplay(const Part* part) {
  const int maxLevel = ZiboDatabaseHelper::GetMaxPartLevel();
  // Shows the skill at the target level if the preview has one, otherwise at the part's own level,
  // and at level 1 without a part.
  const int asked = nextTrainingPreview_ && nextTrainingPreview_->targetLevel > 0 ? nextTrainingPreview_->targetLevel
                    : part                                                        ? part->level
                                                                                  : 1;
  const int level = std::clamp(asked, 1, maxLevel);

  Ref<const PartBase> partBase;
  if (part) {
    // The morph has a part id of its own. A part without one goes through the stage lookup even
    // under the morph filter, and falls back to its own base if that finds nothing.
    if (!part->morphPartId.empty() && evoLevelIndex_ == MORPH_FILTER) {
      partBase = ZiboDatabaseHelper::GetPartBase(part->morphPartId);
    } else {
      partBase = ZiboDatabaseHelper::GetPartBase(SkillDescHelper::GetPartId(part->id, evoLevelIndex_));
      if (!partBase) partBase = ZiboDatabaseHelper::GetPartBase(part->id);
    }
  }
  const auto skill = partBase ? ZiboDatabaseHelper::GetZiboSkillBase(partBase, level) : nullptr;
  // Hiding the card keeps the skill of the previous part from staying on show when this one has
  // none.
  targetSkill.root->SetActive(partBase && skill);
  if (!partBase || !skill) return;
  // The filter values 1 and 2 serve as stage numbers too, but `MORPH_FILTER` is 4 and is no stage,
  // so for a morph the stage is read from the id of its base.
  const int stage = evoLevelIndex_ == MORPH_FILTER ? SkillDescHelper::GetEvoLevel(partBase->id) : evoLevelIndex_;
  targetSkill.SetSkillBase(*skill, *partBase, stage, evoLevelIndex_ == MORPH_FILTER);
  targetSkill.skillLevelText->SetText("Lv " + FormatNumber(level));
  RefreshSkillExpSlider(*targetSkillExpSlider, *targetSkillExpText, nextTrainingPreview_);
}

void PartSelectController::RefreshLevelFilter() {
  const auto& preview = nextTrainingPreview_;
  const int serverMax = ZiboDatabaseHelper::GetMaxPartLevel();
  const int maxLevel = preview && preview->maxLevel > 0 ? preview->maxLevel : serverMax;
  const int current = preview ? preview->currentLevel : 0;
  const bool open = preview && !preview->isMaxLevel && !trainingUpgradeRequestActive_;
  for (int index = 0; index < LEVEL_BUTTON_COUNT; ++index) {
    const int level = index + 1;
    Button* button = targetLevelButtons[index];
    if (!button) continue;
    // At level 4 with a maximum of 8, buttons 1 to 4 are shown but dimmed, 5 to 8 can be pressed,
    // and 9 and 10 are hidden. At the maximum level, or while a request runs, none can be pressed.
    const bool usable = open && level <= maxLevel && level > current;
    button->SetActive(level <= maxLevel);
    button->SetInteractable(usable);
    SetGroup(*targetLevelButtonGroups[index], usable);
    // The last condition matters at the maximum level, where the target equals the current level
    // and no button should be marked.
    if (Node* marker = targetLevelSelectedRoots[index])
      marker->SetActive(level <= maxLevel && level == selectedTrainingTargetLevel_ && level > current);
  }
  if (!levelArrow) return;
  // Without a preview the current level is 0 and the arrow is hidden. The bounds also keep
  // `current - 1` within the array below; a hidden arrow is parked behind the last button.
  const bool arrowShown = current >= 1 && current < maxLevel && current <= LEVEL_BUTTON_COUNT;
  levelArrow->SetActive(arrowShown);
  // The arrow stands just after the button of the current level. Its new index counts the row without it: an arrow
  // that stands before that button leaves a gap that the button moves up into.
  Button* after = arrowShown ? targetLevelButtons[current - 1] : targetLevelButtons[LEVEL_BUTTON_COUNT - 1];
  if (!after) return;
  const int button = after->GetNode().SiblingIndex();
  // With the caption at index 0, the buttons from 1 and the arrow at 4 behind button 3, button 5
  // stands at 6. For level 5 the arrow moves to 6, and button 5 slips to 5, just before it.
  levelArrow->SetSiblingIndex(levelArrow->SiblingIndex() < button ? button : button + 1);
}

void PartSelectController::RefreshTrainingCostDisplay() {
  const auto& preview = nextTrainingPreview_;
  // A price is shown for a target above the current level and within the maximum that costs
  // something. As `shown` is false without a preview, the code below may read the preview once it
  // has tested `shown`.
  const bool shown = preview && !preview->isMaxLevel && preview->currentLevel < preview->targetLevel &&
                     preview->targetLevel <= preview->maxLevel && preview->requiredShardSpend > 0;
  trainingRequiredRoot->SetActive(shown);
  trainingShard.root->SetActive(shown);
  const bool gems = shown && preview->CanAffordWithGemTopUp();
  trainingGem.root->SetActive(gems);
  if (!shown) return;
  trainingShard.SetCost(preview->currentShardBalance, preview->requiredShardSpend);
  if (gems) trainingGem.SetCost(preview->currentGemBalance, preview->gemTopUpCost);
}

void PartSelectController::PreviousTrainingTargetLevel() { AdjustTrainingTargetLevel(-1); }
void PartSelectController::NextTrainingTargetLevel() { AdjustTrainingTargetLevel(1); }

void PartSelectController::AdjustTrainingTargetLevel(int delta) {
  PlayClick();
  // Comes first because it may move the target to the lowest level allowed, and the step has to
  // count from that value.
  PrepareCurrentTrainingTarget();
  SetTrainingTargetLevel(selectedTrainingTargetLevel_ + delta);
}

void PartSelectController::SelectTrainingTargetLevel(int targetLevel) {
  PlayClick();
  PrepareCurrentTrainingTarget();
  SetTrainingTargetLevel(targetLevel);
}

// After the creature and part on show have become the session's training target.
void PartSelectController::SetTrainingTargetLevel(int targetLevel) {
  const auto& preview = nextTrainingPreview_;
  if (!preview || preview->isMaxLevel) return;
  const int lowest = SaturatingAdd(preview->currentLevel, 1);
  // The inner maximum keeps the upper bound from falling below the lower one, which `std::clamp`
  // does not allow. At level 4 with a maximum of 10, a wish for 3 becomes 5 and one for 12 becomes
  // 10.
  selectedTrainingTargetLevel_ = std::clamp(targetLevel, lowest, std::max(lowest, preview->maxLevel));
  // Rebuilds the preview that the reference above points to, so values from the old one have to be
  // read before this call.
  RefreshTrainingUpgradeDisplayFromSelection();
}

}  // namespace wendle
