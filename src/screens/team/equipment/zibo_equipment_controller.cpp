/*
 * Fills the equipment panel for one slot from two sources, both read at ziboIndex_: the creature
 * states handed in by the team editor, and the lists of the edited team that ZiboSessionHelper
 * returns. RefreshZiboUI is the common path. It picks the state, puts the slot's skill choices on
 * its creature, recalculates, then redraws equipment and priorities. Only priorities are written
 * to the session from here; skills and equipment are chosen in the selections that this code opens
 * with the slot index.
 */
#include "screens/team/equipment/zibo_equipment_controller.h"

#include "base/format.h"
#include "base/text.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/rules/skill_desc_helper.h"
#include "data/rules/skill_selection_codec.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "figure/zibo_mixer_controller.h"
#include "screens/team/common/slot_views.h"
#include "screens/team/editor/edit_team_controller.h"
#include "screens/team/equipment/equipment_pickers.h"
#include "screens/team/guidance/button_search.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/controls/cyclic_index.h"
#include "widgets/theme/theme.h"

namespace wendle {

// Leaves the panel's visibility alone; DisplayZiboEquipmentPanel is a separate call. The index is
// not checked here, because RefreshZiboUI treats one outside the list as no creature.
void ZiboEquipmentController::InitiateZiboUIList(std::vector<Ref<ZiboState>> states, int startIndex) {
  ziboStates_ = std::move(states);
  ziboIndex_ = startIndex;
  RefreshZiboUI();
}

void ZiboEquipmentController::Refresh(std::vector<Ref<ZiboState>> states) {
  // A hidden panel drops the new states and keeps its old ones, so InitiateZiboUIList has to
  // supply current states before the panel is shown again.
  if (!ziboEquipmentPanel->IsActiveInHierarchy()) return;
  ziboStates_ = std::move(states);
  RefreshZiboUI();
  for (EquipmentPicker* picker : std::initializer_list<EquipmentPicker*>{
           primalCoreSelectController, manaCoreSelectController, metaSelectController}) {
    if (picker) picker->Refresh();
  }
  refreshSkillSelection();
}

void ZiboEquipmentController::DisplayZiboEquipmentPanel() { ziboEquipmentPanel->SetActive(true); }

void ZiboEquipmentController::HideZiboEquipmentPanel() { ziboEquipmentPanel->SetActive(false); }

void ZiboEquipmentController::CloseZiboEquipmentPanel() {
  PlayClick();
  HideZiboEquipmentPanel();
}

void ZiboEquipmentController::PopulateZiboUI(int index) {
  ziboIndex_ = index;
  RefreshZiboUI();
}

// Without a state or creature it returns early: ziboState_ may then be null, while the widgets
// keep what they last showed. Otherwise the order matters, since RefreshParts writes the skill
// selections into the parts before the three calculations run.
void ZiboEquipmentController::RefreshZiboUI() {
  const bool inRange = ziboIndex_ >= 0 && ziboIndex_ < static_cast<int>(ziboStates_.size());
  ziboState_ = inRange ? ziboStates_[static_cast<std::size_t>(ziboIndex_)] : nullptr;
  if (!ziboState_ || !ziboState_->zibo) return;
  Zibo& zibo = *ziboState_->zibo;
  ziboMixer->Show(ziboState_->zibo);
  ziboNameText->SetLiteralText(zibo.name);
  ziboLevelText->SetText(FormatNumber(zibo.level));
  ziboClassImage->SetPath(zibo.ziboBase ? zibo.ziboBase->classSprite : "");
  ziboBaseAffinityImage->SetPath(zibo.ziboBase ? AffinitySprite(zibo.ziboBase->baseAffinity) : "");
  RefreshParts(zibo);

  // The cost follows the skills just chosen.
  ziboState_->CalculateStats(StatModifier());
  ziboState_->CalculateBattlePower();
  ziboState_->CalculateSkillRequirement();
  for (std::size_t colour = 0; colour < activeGemRequirement.size(); ++colour) {
    activeGemRequirement[colour]->SetText(FormatCount(ziboState_->finalSkillRequirement.gemModifiers[colour]));
  }
  RefreshMeta();
  RefreshPrimalCore();
  RefreshManaCore();
  RefreshConfigs();
}

// The skill choices go onto the state's own copy of the creature.
void ZiboEquipmentController::RefreshParts(Zibo& zibo) {
  // The panel has six buttons, but a creature may have fewer parts or a gap among them. A missing
  // part hides its button and the loop goes on.
  for (std::size_t p = 0; p < parts.size(); ++p) {
    const PartView& view = parts[p];
    const bool exists = p < zibo.parts.size() && zibo.parts[p];
    view.button->SetActive(exists);
    if (!exists) continue;
    Part& part = *zibo.parts[p];
    const SkillSelectionToken token = SkillSelectionCodec::Decode(
        ZiboSessionHelper::GetCurrentEditTeamSkillBySlotAndPartIndex(ziboIndex_, static_cast<int>(p)));
    // An index of 0 carries no choice, so the part's evoLevel stands in: token 0 with evoLevel 2
    // selects skill 2, while token 1 selects skill 1.
    const int skillIndex = token.skillIndex > 0 ? token.skillIndex : part.evoLevel;
    const int level = SkillSelectionCodec::ResolveLevelIndex(token.levelIndex, &part, &zibo);
    part.SetSkillSelection(skillIndex, level);
    view.image->SetPath(part.partBase ? part.partBase->image : "");
    view.levelText->SetText("Lv " + FormatNumber(level));

    const bool morphed = StringUtil::IsNotBlank(part.morphPartId);
    view.scrollOnRoot->SetActive(morphed);
    // This tests the token's own index, because skillIndex has already had 0 replaced by evoLevel.
    // A morphed part shows its morph both when that is chosen and when nothing is, and the gems
    // then count the morph part's level.
    const bool showsMorph = morphed && (token.skillIndex == 0 || token.skillIndex == Part::MORPH_SKILL);
    const int stage = showsMorph ? SkillDescHelper::GetEvoLevel(part.morphPartId) : skillIndex;
    const std::string gem =
        ZiboDatabaseHelper::GetPartGemSprite(part.partBase ? part.partBase->partClass : ZiboClass::None);
    const std::string none = ZiboDatabaseHelper::GetPartGemSprite(ZiboClass::None);
    for (std::size_t g = 0; g < view.stageGems.size(); ++g) {
      // The first gem has the class sprite at any stage, a later one only when the stage exceeds
      // its position: stage 2 fills positions 0 and 1 and leaves position 2 with the sprite for no
      // class.
      view.stageGems[g]->SetPath(g == 0 || stage > static_cast<int>(g) ? gem : none);
    }
    auto& group = view.button->GetOrAdd<FadeGroup>();
    group.interactable = true;
    group.alpha = 1;
  }
}

// An empty path stands for an empty slot. Just one of the two pictures ends up active: the
// background without a piece, the image with one.
void ZiboEquipmentController::ShowSlot(const EquipmentSlot& slot, const std::string& sprite) {
  slot.background->GetNode().SetActive(sprite.empty());
  slot.image->SetPath(sprite);
  slot.image->GetNode().SetActive(!sprite.empty());
}

// A list too short for the slot, a null entry and a core without its base record all lead to an
// empty path, so the slot is drawn as empty.
void ZiboEquipmentController::RefreshPrimalCore() {
  const auto cores = ZiboSessionHelper::GetCurrentEditTeamPrimalCores();
  const Ref<PrimalCoreObj> core = ziboIndex_ >= 0 && ziboIndex_ < static_cast<int>(cores.size())
                                      ? cores[static_cast<std::size_t>(ziboIndex_)]
                                      : nullptr;
  ShowSlot(primalSlot,
           core && core->primalCoreBase ? ResourceHelper::LoadPrimalSprite(core->primalCoreBase->name) : "");
}

void ZiboEquipmentController::RefreshMeta() {
  const auto crystals = ZiboSessionHelper::GetCurrentEditTeamMetas();
  const Ref<MetaObj> crystal = ziboIndex_ >= 0 && ziboIndex_ < static_cast<int>(crystals.size())
                                   ? crystals[static_cast<std::size_t>(ziboIndex_)]
                                   : nullptr;
  const ItemBaseObj* item = crystal && crystal->accountItemObj ? crystal->accountItemObj->ItemBase.Get() : nullptr;
  ShowSlot(metaSlot, item ? ResourceHelper::LoadMetaSprite(item->name) : "");
}

void ZiboEquipmentController::RefreshManaCore() {
  if (!manaCoreSlot.image || !manaCoreSlot.background) return;
  const auto runes = ZiboSessionHelper::GetCurrentEditTeamManaCores();
  const Ref<ManaCoreObj> rune = ziboIndex_ >= 0 && ziboIndex_ < static_cast<int>(runes.size())
                                    ? runes[static_cast<std::size_t>(ziboIndex_)]
                                    : nullptr;
  const bool known = rune && rune->manaCoreBase && rune->accountItemObj && rune->accountItemObj->ItemBase;
  ShowSlot(manaCoreSlot, known ? ResourceHelper::LoadItemSprite(rune->accountItemObj->ItemBase) : "");
}

// Reading leaves the stored text as it is, whatever it holds.
void ZiboEquipmentController::RefreshConfigs() {
  const std::vector<std::string> texts = ZiboSessionHelper::GetCurrentEditTeamConfigs();
  const std::string text =
      ziboIndex_ >= 0 && ziboIndex_ < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(ziboIndex_)] : "";
  // A slot marked EMPTY takes the defaults directly; other text goes through Read, which falls
  // back to the same defaults when it cannot use it.
  priorities_ = text == TeamSlots::EMPTY ? ZiboPriorities::Defaults() : ZiboPriorities::Read(text);
  RefreshPriorityText();
}

void ZiboEquipmentController::RefreshPriorityText() {
  // The order has to match the Priority enumerators, by which the layout files its labels. Skill
  // stands apart at position 4 because its index belongs to a different list.
  const std::array colours{priorities_.moon, priorities_.star, priorities_.sun, priorities_.power};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    priorityTexts[i]->SetText(EnumName(ZiboDatabaseHelper::GetBlockAITypeByIndex(colours[i])));
  }
  priorityTexts[4]->SetText(EnumName(ZiboDatabaseHelper::GetSkillAITypeByIndex(priorities_.skill)));
}

// The four colours step within the block list, the skill within its own. The labels are redrawn
// before saving, so they change even when SaveIntoSessionPriority has no team to write to.
void ZiboEquipmentController::StepPriority(Priority priority, int step) {
  PlayClick();
  const int blocks = ZiboDatabaseHelper::GetBlockAITypeCount();
  switch (priority) {
    case Priority::Moon: priorities_.moon = StepCyclicIndex(priorities_.moon, step, blocks); break;
    case Priority::Star: priorities_.star = StepCyclicIndex(priorities_.star, step, blocks); break;
    case Priority::Sun: priorities_.sun = StepCyclicIndex(priorities_.sun, step, blocks); break;
    case Priority::Power: priorities_.power = StepCyclicIndex(priorities_.power, step, blocks); break;
    case Priority::Skill:
      priorities_.skill = StepCyclicIndex(priorities_.skill, step, ZiboDatabaseHelper::GetSkillAITypeCount());
      break;
  }
  RefreshPriorityText();
  SaveIntoSessionPriority();
}

// All five values are written together, so the first step on a slot that was showing defaults
// stores the other four defaults too. The text goes in before CheckSlots, so that the check runs
// on the changed team.
void ZiboEquipmentController::SaveIntoSessionPriority() {
  if (!ZiboSessionHelper::GetCurrentEditTeam() || ziboIndex_ < 0 || ziboIndex_ >= EditTeamController::SLOT_COUNT)
    return;
  ZiboSessionHelper::SetCurrentEditTeamConfig(ziboIndex_, priorities_.Write());
  editTeamController->CheckSlots();
}

void ZiboEquipmentController::Page(int step) {
  PlayClick();
  ziboIndex_ = PageToFilled(ziboStates_, ziboIndex_, step);
  RefreshZiboUI();
}

// The detail view is handed the panel's own state, so the slot's skills are put on its creature
// first.
void ZiboEquipmentController::ViewDetail() {
  PlayClick();
  if (!ziboState_ || !ziboState_->zibo) return;
  ApplySlotSkills(*ziboState_->zibo, ziboIndex_);
  editTeamController->OpenZiboDetailSingle(ziboState_);
}

// The buttons are fixed in number, so the index is checked against the parts this creature really
// has.
void ZiboEquipmentController::DisplaySkillSelect(int partIndex) {
  if (!ziboState_ || !ziboState_->zibo) return;
  const auto& zibo = *ziboState_->zibo;
  if (partIndex < 0 || partIndex >= static_cast<int>(zibo.parts.size())) return;
  openSkillSelection(ziboIndex_, partIndex, zibo.parts[static_cast<std::size_t>(partIndex)]);
}

void ZiboEquipmentController::OpenPrimalCoreSelection() {
  if (primalCoreSelectController) primalCoreSelectController->InitializeSelection(ziboIndex_);
}

// The crystal picker needs the creature as well as the slot, so it stays closed while the panel
// has no state.
void ZiboEquipmentController::OpenMetaSelection() {
  if (metaSelectController && ziboState_) metaSelectController->InitializeMetaSelection(ziboIndex_, ziboState_->zibo);
}

void ZiboEquipmentController::OpenManaCoreSelection() {
  if (manaCoreSelectController) manaCoreSelectController->InitializeSelection(ziboIndex_);
}

// For the quest guidance: the slot's button, found from its empty background or else its picture.

std::optional<Rect> ZiboEquipmentController::GetGuidancePrimalSlotTarget() const {
  if (auto target = GetButtonRectFromImage(primalSlot.background)) return target;
  return GetButtonRectFromImage(primalSlot.image);
}

std::optional<Rect> ZiboEquipmentController::GetGuidanceMetaSlotTarget() const {
  if (auto target = GetButtonRectFromImage(metaSlot.background)) return target;
  return GetButtonRectFromImage(metaSlot.image);
}

std::optional<Rect> ZiboEquipmentController::GetGuidanceManaCoreSlotTarget() const {
  if (auto target = GetButtonRectFromImage(manaCoreSlot.background)) return target;
  return GetButtonRectFromImage(manaCoreSlot.image);
}

std::optional<Rect> ZiboEquipmentController::GetGuidanceBackTarget() const {
  // The button is found by the method's name as text, with this panel as its target; renaming
  // CloseZiboEquipmentPanel means changing this string as well.
  return RectOf(FindButtonWithMethod(*ziboEquipmentPanel, "CloseZiboEquipmentPanel", this, Search::ActiveOnly));
}

}  // namespace wendle
