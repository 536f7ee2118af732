/*
 * Fills the result panel after a training with the part before and after, side by side.
 * InitializeDojoResult takes the figures from the server's reply, or rebuilds them from the
 * caller's snapshot and the cached creature when the reply is incomplete. It then picks the part
 * form to show and passes both records through ShowSide, which writes level, experience, effects
 * and cost. Filling and showing are separate calls, so the panel must be initialized before it is
 * displayed.
 */
#include "api/api_helper.h"
#include "base/log.h"
#include "base/text.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/rules/skill_desc_helper.h"
#include "data/rules/training_helper.h"
#include "engine/ui/bar.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "figure/zibo_mixer_controller.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/modes/dojo/dojo_selection_controller.h"
#include "session/zibo_session_helper.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

#include "base/format.h"
namespace wendle {
namespace {

// The skill texts use the word "None" as well as an empty string for no effect, and both hide the
// whole line.
void ShowEffect(Node* root, Label* text, const std::string& description) {
  const bool shown = !description.empty() && description != "None";
  root->SetActive(shown);
  text->SetText(shown ? description : "");
}

// Shows a single cost, the first colour above zero in the order moon, star, sun; SPRITES must keep
// the order of gemModifiers. With modifiers 0, 3, 0 the loop skips moon, then shows the star with
// 3 and returns.
void ShowCost(DojoResultController::Side& side, const ZiboSkillBase& skill) {
  const BoardModifier cost = skill.GetSkillRequirement();
  constexpr std::array<std::string_view, 3> SPRITES{"Gems/Moon", "Gems/Star", "Gems/Sun"};
  for (std::size_t colour = 0; colour < SPRITES.size(); ++colour) {
    if (cost.gemModifiers[colour] <= 0) continue;
    side.costImage->SetPath(SPRITES[colour]);
    side.costImage->GetNode().SetActive(true);
    // An earlier call for a skill without a cost may have switched this line off, so it is
    // switched on again.
    side.costImage->GetNode().Parent()->SetActive(true);
    side.costText->SetText(FormatCount(cost.gemModifiers[colour]));
    return;
  }
  side.costImage->GetNode().SetActive(false);
  side.costText->SetText("");
  // A skill that costs nothing has no cost line.
  side.costImage->GetNode().Parent()->SetActive(false);
}

// base must not be null, which the caller has checked. The skill is looked up by the record's
// level, and the level shown is the skill's own where one is found.
void ShowSide(DojoResultController::Side& side, const Ref<const PartBase>& base, const ZiboPartExtDataObj& record,
              int maxLevel) {
  const Ref<const ZiboSkillBase> skill = ZiboDatabaseHelper::GetZiboSkillBase(base, record.level);
  side.nameText->SetText(base->partName);
  if (!skill) {
    side.levelText->SetText("Lv " + FormatCount(record.level));
    return;
  }
  side.levelText->SetText("Lv " + FormatCount(skill->level));
  if (skill->level < maxLevel) {
    // The requirement is looked up by level minus one, so a part at level 1 asks for entry 0.
    const int required = ZiboDatabaseHelper::GetPartExpRequired(skill->level - 1);
    // At least 1, so that a requirement of zero cannot give the bar an empty range; the text
    // beside it still shows the real figure.
    side.expBar->SetRange(0, static_cast<float>(std::max(required, 1)));
    side.expBar->SetValue(static_cast<float>(record.exp));
    side.expText->SetText(FormatCountOf(record.exp, required));
  } else {
    // At the top level there is nothing left to fill, so the bar is drawn full as 1 of 1.
    side.expBar->SetRange(0, 1);
    side.expBar->SetValue(1);
    side.expText->SetText("MAXED");
  }
  ShowEffect(side.activeRoot, side.activeText, skill->GetActiveSkillEffectDesc());
  ShowEffect(side.passiveRoot, side.passiveText, skill->GetPassiveSkillEffectDesc());
  ShowEffect(side.triggerRoot, side.triggerText, skill->GetTriggerSkillEffectDesc());
  ShowCost(side, *skill);
}

// What the training gave, where no reply tells it: the part as it was, and as the cache holds it after the reload.
Ref<InitiateTrainingResponseData> ResultShown(const Zibo& zibo, const Part& trained, const ZiboPartExtDataObj& before) {
  // Ids are compared in their level 1 form, so the part is still found if its id now names another
  // evolution step.
  const std::string basePartId = SkillDescHelper::GetPartId(trained.id, 1);
  for (const auto& part : zibo.parts) {
    if (!part || SkillDescHelper::GetPartId(part->id, 1) != basePartId) continue;
    // Starts as a copy of the earlier record, so the fields other than level and experience carry
    // over and before itself stays unchanged.
    auto now = MakeRef<ZiboPartExtDataObj>(before);
    now->level = part->level;
    now->exp = part->exp;
    auto session = MakeRef<TrainingSessionObj>();
    session->expReward = TrainingHelper::ExpBetween(before, *now);
    return MakeRef<InitiateTrainingResponseData>(
        InitiateTrainingResponseData{.trainingSession = session,
                                     .oldZiboPartExtData = MakeRef<ZiboPartExtDataObj>(before),
                                     .newZiboPartExtData = now});
  }
  // The creature no longer has the part; the caller reports this as missing data.
  return nullptr;
}

}  // namespace

// before is the part's state taken ahead of the request. It matters only for the fallback, because
// by now the cached part may already hold the new level and experience.
void DojoResultController::InitializeDojoResult(const ZiboPartExtDataObj& before) {
  Ref<Zibo> zibo = ZiboSessionHelper::GetTrainingZibo();
  const Ref<Part> part = ZiboSessionHelper::GetTrainingPart();
  const Ref<GymObj> gym = ZiboSessionHelper::GetTrainingGym();
  // A reload replaces the creatures' records.
  if (const Ref<Zibo> cached = zibo ? ZiboSessionHelper::GetZiboById(zibo->id) : nullptr) zibo = cached;
  const Ref<InitiateTrainingResponse> reply = APIHelper::Instance().initiateTrainingResponse;
  Ref<InitiateTrainingResponseData> data = reply && reply->IsSuccess() ? reply->data : nullptr;
  // A reply is used whole or not at all: if the session or either record is missing, all three are
  // rebuilt together.
  if (!data || !data->trainingSession || !data->oldZiboPartExtData || !data->newZiboPartExtData) {
    data = zibo && part ? ResultShown(*zibo, *part, before) : nullptr;
  }
  TrainingHelper::RemoveBonusExpFromTrainingResult(data);
  // Tested again because the fallback can also come back empty. Nothing on the panel has been
  // touched up to here.
  if (!zibo || !part || !data || !data->trainingSession || !data->oldZiboPartExtData || !data->newZiboPartExtData) {
    return Log::Error("Training result data is unavailable.");
  }
  ziboMixer->Show(zibo);
  // Training can take place without a dojo, and then a general title stands in for its name.
  gymNameText->SetText(gym ? gym->name : "Part Training");
  gymExpText->SetText("+" + FormatCount(data->trainingSession->expReward));
  ziboNameText->SetText(zibo->name);
  gymBonusExpText->SetText("");
  gymBonusExpText->GetNode().SetActive(false);

  // Stays 1 unless the hook writes another value through the reference.
  int evoLevelIndex = 1;
  if (lobby->hooks.readEvoLevelIndex) lobby->hooks.readEvoLevelIndex(evoLevelIndex);
  // The morph form is taken only when its index is chosen and the part has a morph id; an id of
  // blanks alone counts as none. In every other case the id is derived from the part's id and the
  // index.
  const std::string partId = evoLevelIndex == Part::MORPH_SKILL && !Trim(part->morphPartId).empty()
                                 ? part->morphPartId
                                 : SkillDescHelper::GetPartId(part->id, evoLevelIndex);
  const Ref<const PartBase> base = ZiboDatabaseHelper::GetPartBase(partId);
  if (!base) return Log::Error("Training result part base is unavailable.");
  const int maxLevel = ZiboDatabaseHelper::GetMaxPartLevel();
  // Both sides use the same base, so they share a name and differ only by level, experience and
  // what follows from the level.
  ShowSide(sides[0], base, *data->oldZiboPartExtData, maxLevel);
  ShowSide(sides[1], base, *data->newZiboPartExtData, maxLevel);
  retrainButtonRoot->SetActive(false);
}

void DojoResultController::DisplayDojoResult() { LobbyUiTransitionUtility::Show(dojoResultPanel); }

void DojoResultController::HideDojoResult() {
  PlayClick();
  LobbyUiTransitionUtility::Hide(dojoResultPanel);
}

}  // namespace wendle
