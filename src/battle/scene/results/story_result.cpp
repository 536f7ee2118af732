// The result of a story stage.
#include "base/format.h"
#include "base/lists.h"
#include "battle/rules/state/player_state.h"
#include "battle/scene/results/end_panels.h"
#include "data/catalogue/progress_records.h"
#include "data/catalogue/zibo_database_helper.h"
#include "widgets/popups/obtained_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

// The first stages lead back to the lobby, where each of them opens something new.
constexpr int FIRST_STAGE_WITH_RETRY = 8;

// The level and experience come from the result's record for this creature if there is one, and
// otherwise from the creature itself.
CreatureProgress ProgressOf(const Ref<Zibo>& zibo, const StoryResult& result) {
  const auto record = FindBy(result.newZiboExtDataList, &ZiboExtDataObj::ziboId, zibo->id);
  const int level = record ? record->level : zibo->level;
  const int exp = record ? record->exp : zibo->exp;
  const std::string caption = "Lv " + FormatNumber(level);
  // At the top level there is nothing further to earn, so the gain and the numbers are left out.
  if (level >= ZiboDatabaseHelper::GetMaxLevel()) return {zibo, caption, "MAXED"};

  // The requirement is looked up from zero: level 5 asks for entry 4. Levels 0 and 1 both ask for
  // entry 0, so the index is never negative.
  const int need = ZiboDatabaseHelper::GetExpRequired(std::max(level, 1) - 1);
  return {zibo, caption, FormatCountOf(exp, need), "+" + FormatCount(result.totalExpGain), exp, need};
}

void AddRewards(Node& content, const PlayerState& player, const StoryResult& result) {
  Node& creatures = AddProgressRow(content);
  // The cells follow the player's team, not the result's records, so a creature without a record
  // is still shown.
  for (const ZiboState& creature : player.Creatures())
    AddCreatureProgress(creatures, ProgressOf(creature.zibo, result));

  Node& rewards = AddRow(content, "Rewards", {.spacing = 44, .align = Align::Center}).Height(80);
  // A multiplier of 3 gives "REWARDS (x3)", while 1 or less gives the plain heading. The amounts
  // below are shown as they arrive and are not multiplied here.
  const std::string heading = result.multiplier > 1 ? "REWARDS (x" + FormatNumber(result.multiplier) + ")" : "REWARDS";
  AddLabel(rewards, "Text_Reward", heading, Type::Outlined(34, Palette::GOLD));
  AddCounter(rewards, "ExpReward", "Item/Exp", 220).amount.SetText(FormatCount(result.totalExpGain));
  AddCounter(rewards, "ShardReward", "Item/Shard", 220).amount.SetText(FormatCount(result.shardReward));
}

}  // namespace

void EndPanels::PrepareEndGame(const PlayerState& player, const StoryResult& result) {
  ResultPage& page = MakePage(result.isVictory ? "VictoryPopup" : "DefeatPopup", 1160);
  page.SetOutcome(result.isVictory);
  page.SetSubtitle("Stage " + FormatNumber(result.stageNo));
  if (result.isVictory) {
    AddRewards(page.Content(), player, result);
    // Only a first clear unlocks starters. With stage 11 cleared before, winning stage 12
    // qualifies, but winning it again with 12 on record does not. This needs the number from
    // before the battle.
    if (result.latestClearedStageNo < result.stageNo) PrepareUnlockedStarters(result.stageNo);
    // A victory on stages below 8 ends here with only the lobby button and no retry control. A
    // defeat on the same stages goes on and can be retried.
    if (result.stageNo < FIRST_STAGE_WITH_RETRY) return;
  } else {
    AddParagraph(page.Content(), "Text_Description", "Your team needs a rest. Earlier stages will make it stronger.");
  }

  autoRetry_.emplace(page.Content(), AutoRetryControl::Kind::Story, commands_);
  AddTextButton(page.Buttons(), "Button_Retry", "Retry", Tone::Other, commands_.retryStage, "Icons/Retry");
  // The last stage has no next one, and a lost stage can't be passed over.
  if (result.isVictory && result.stageNo < ZiboDatabaseHelper::GetMaxStageLevel()) {
    AddTextButton(page.Buttons(), "Button_Next", "Next", Tone::Main, commands_.nextStage, "Icons/Next");
  }
}

// The list is emptied first, so that it holds only this stage's starters. The flag is raised only
// once a starter with a creature has been added, which keeps DisplayResult from opening an empty
// panel.
void EndPanels::PrepareUnlockedStarters(int stageNo) {
  obtainedController->ResetObtainedList();
  obtainedController->SetTitle("UNLOCKED ZIBO");
  for (const auto& starter : ZiboDatabaseHelper::GetStarterZiboListByStageUnlock(stageNo)) {
    if (!starter->zibo) continue;
    obtainedController->SetZiboLevelObtained(starter->zibo, starter->zibo->name);
    hasUnlockedStarters_ = true;
  }
}

}  // namespace wendle
