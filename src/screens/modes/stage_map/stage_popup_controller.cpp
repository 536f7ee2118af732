/*
 * Fills the card for one stage and shows or hides it through the lobby transitions. Filling and
 * showing are separate steps, and the map fills the card before it shows it. PopulateStagePopup
 * sets every part on each call and hides the slots it does not need, so nothing of the stage
 * before stays in view.
 */
#include "screens/modes/stage_map/stage_popup_controller.h"

#include <cmath>

#include "base/format.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/rules/zibo_formula_helper.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "figure/zibo_mixer_controller.h"
#include "session/zibo_session_helper.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

// With stage 4 as the latest cleared, stage 5 can show the badge, while stage 4 cannot, because
// its unlock lies behind the player.
bool WouldUnlockStarter(int stageNo) {
  return ZiboSessionHelper::GetAccountStat().OrEmpty().latestStageCleared < stageNo &&
         !ZiboDatabaseHelper::GetStarterZiboListByStageUnlock(stageNo).empty();
}

}  // namespace

void StagePopupController::DisplayStagePopup() {
  PlayClick();
  LobbyUiTransitionUtility::Show(popupRoot);
}

void StagePopupController::HideStagePopup() {
  PlayClick();
  LobbyUiTransitionUtility::Hide(popupRoot);
}

void StagePopupController::PopulateStagePopup(const ZiboStage& stage) {
  stageName->SetText("STAGE " + FormatNumber(stage.stageNo));
  // The amounts are the stage's own, without the bonus, which appears beside them as a factor.
  exp.amount->SetText(FormatCount(stage.totalExp));
  shard.amount->SetText(FormatCount(stage.shardReward));
  RefreshRewardBonusModifiers();
  unlockZiboReward->SetActive(WouldUnlockStarter(stage.stageNo));

  for (std::size_t index = 0; index < monsterSlots.size(); ++index) {
    // The length is tested first, so a short list is not read past its end. An empty entry hides
    // just its own slot: with the second of three missing, the first and third still show.
    const bool taken = index < stage.monsters.size() && stage.monsters[index];
    monsterSlots[index].frame->SetActive(taken);
    if (taken) ShowMonster(monsterSlots[index], *stage.monsters[index]);
  }
}

std::string StagePopupController::FormatRewardBonusFactor(float factor) {
  // A factor that is infinite, not a number or no greater than 1 reads as "1x", so 0.8 gives "1x"
  // and 1.5 gives "1.5x".
  return FormatNumber(std::isfinite(factor) && factor > 1 ? factor : 1.0f, "0.##") + "x";
}

void StagePopupController::RefreshRewardBonusModifiers() {
  RefreshRewardBonusModifier(exp, ZiboFormulaHelper::IsXpBonusEnabled(), ZiboFormulaHelper::GetXpBonusFactor());
  RefreshRewardBonusModifier(shard, ZiboFormulaHelper::IsShardBonusEnabled(), ZiboFormulaHelper::GetShardBonusFactor());
}

void StagePopupController::RefreshRewardBonusModifier(const Reward& reward, bool enabled, float factor) {
  reward.modifierRoot->SetActive(enabled);
  reward.modifierText->SetText(FormatRewardBonusFactor(factor));
}

void StagePopupController::ShowMonster(const MonsterSlot& slot, const Zibo& monster) {
  // OrEmpty lets a monster without a base still show its name and level, with the colour and class
  // picture of an empty base.
  const ZiboBase& kind = monster.ziboBase.OrEmpty();
  slot.mixer->Show(ZiboDatabaseHelper::GetChimera(monster.image));
  slot.frameBaseImage->SetColor(kind.baseColor);
  slot.name->SetText(monster.name);
  slot.level->SetText(FormatNumber(monster.level));
  slot.classImage->SetPath(kind.classSprite);
}

}  // namespace wendle
